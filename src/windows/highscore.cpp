#include "highscore.h"

#include "plattform.h"
#include "ressourcen.h"

#include <cstring>

TFrmHighscore* FrmHighscore = nullptr;

namespace {

// Control characters, and the bytes that Windows-1252 leaves undefined, which
// decode to control characters too.
bool IstSteuerzeichen(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A place as a screen reader reads it: name and score without the dots, and
// a place that no game has filled yet as empty.
QString GelesenerPlatz(const THighscore& hs, int i, const std::string& formatiert)
{
    const std::size_t laenge = strnlen(hs.Namen[i], C_HIGHSCORE_NAMENSFELD - 1);
    const QString score = QString::number(hs.Punktzahlen[i]);
    if (laenge == 0)
        return hs.Punktzahlen[i] == 0 ? TFrmHighscore::tr("leer") : score;
    return AusAnsi(formatiert.substr(0, laenge)) + QLatin1Char(' ') + score;
}

} // namespace

TFrmHighscore::TFrmHighscore(QWidget* parent)
    : FesterDialog(parent)
{
    BaueFensterAuf(this);
    // The background is read when the dialog is first shown.

    Fixiere(ImHintergrund->size());
    // The list reads each place as one line; the two columns would read it again.
    NurFuersAuge(LaHighscore);
    NurFuersAuge(LaPunkte);
    // The title is sized to its text, and the stand-in for its font runs
    // wider than the original; keep it centred above the list.
    LaHighscoreTitel->move((width() - LaHighscoreTitel->width()) / 2, LaHighscoreTitel->y());

    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // The list first: Tab goes from the list to OK and back.
    QWidget::setTabOrder(LiHighscore, BtnOk);
}

void TFrmHighscore::setVisible(bool sichtbar)
{
    if (sichtbar && !isVisible()) {
        FormShow();
        LiHighscore->ZeigeZeile(0);
        LiHighscore->setFocus(Qt::OtherFocusReason);
    }
    QDialog::setVisible(sichtbar);
    if (!sichtbar && !m_vorspann.isEmpty()) {
        m_vorspann.clear();
        LaHighscoreTitel->setAccessibleName(QString());
    }
}

void TFrmHighscore::FormShow()
{
    ZeigeHighscore();
    if (!m_vorspann.isEmpty())
        LaHighscoreTitel->setAccessibleName(m_vorspann + QLatin1Char(' ') + LaHighscoreTitel->text());
}

void TFrmHighscore::ZeigeHighscore()
{
    THighscore hs{};
    LoadHighscore(&hs);

    std::string namen;
    std::string punkte;
    QStringList zeilen;
    for (int r = 1; r <= C_HIGHSCORE_PLAETZE; ++r) {
        const std::string name = FormatName(hs.Namen[r - 1]);
        const std::string score = std::to_string(hs.Punktzahlen[r - 1]);
        namen += FormatRang(r) + ". " + name + "..\n";
        punkte += score + "\n";
        zeilen << QString::number(r) + QStringLiteral(". ") + GelesenerPlatz(hs, r - 1, name);
    }
    // The labels show plain text: a name is shown as typed, never as markup.
    LaHighscore->setText(AusAnsi(namen));
    LaPunkte->setText(AusAnsi(punkte));
    LiHighscore->setZeilen(zeilen);
}

std::string TFrmHighscore::FormatRang(std::int32_t rang)
{
    const std::string zahl = std::to_string(rang);
    return rang <= 9 ? " " + zahl : zahl;
}

std::string TFrmHighscore::FormatName(const char (&name)[C_HIGHSCORE_NAMENSFELD])
{
    constexpr std::size_t C_LAENGE = C_HIGHSCORE_NAMENSFELD - 1;
    std::string text(name, strnlen(name, C_LAENGE));
    // A crafted file may hold a line feed in a name, which would shift the
    // names against their scores; the file itself keeps its bytes.
    for (char& c : text)
        if (IstSteuerzeichen(static_cast<unsigned char>(c)))
            c = '?';
    text.resize(C_LAENGE, '.');
    return text;
}
