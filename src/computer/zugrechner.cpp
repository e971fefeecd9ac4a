#include "zugrechner.h"

#include "Type.h"
#include "berechne.h"

#include <algorithm>

namespace zugrechner {

namespace {

constexpr int FELD_ZUFALLSZAHL = 14;
constexpr int FELD_17UND4 = 17;

// Every sorted set of 0 to 5 dice, with the ways to grow and shrink it.
struct TTabellen {
    std::array<std::array<std::int8_t, 7>, ANZAHL_TEILE> augen{}; // count of each face
    std::array<std::int8_t, ANZAHL_TEILE> groesse{};
    std::array<std::array<std::int16_t, 7>, ANZAHL_TEILE> plus{};  // one more die of a face
    std::array<std::array<std::int16_t, 7>, ANZAHL_TEILE> minus{}; // one die of a face less, or -1
    std::array<std::int16_t, ANZAHL_WUERFE> wurfTeil{};
    std::array<std::int16_t, ANZAHL_TEILE> teilWurf{};
    std::array<std::int16_t, ANZAHL_TEILE> nachGroesse{}; // largest sets first
    std::array<std::array<std::int16_t, 32>, ANZAHL_WUERFE> teile{};
    std::array<std::int8_t, ANZAHL_WUERFE> anzahlTeile{};
    std::array<std::array<float, ANZAHL_FELDER>, ANZAHL_WUERFE> punkte{};
    std::array<std::int16_t, 46656> nachSchluessel{};

    static int Schluessel(const std::array<std::int8_t, 7>& a)
    {
        int s = 0;
        for (int f = 6; f >= 1; --f)
            s = s * 6 + a[f];
        return s;
    }

    TTabellen()
    {
        int n = 0;
        for (int groesse = 5; groesse >= 0; --groesse)
            Zaehle(1, groesse, std::array<std::int8_t, 7>{}, n);
        for (int k = 0; k < ANZAHL_TEILE; ++k) {
            nachGroesse[k] = static_cast<std::int16_t>(k);
            for (int f = 1; f <= 6; ++f) {
                auto a = augen[k];
                ++a[f];
                plus[k][f] = groesse[k] < 5 ? nachSchluessel[Schluessel(a)] : -1;
                auto m = augen[k];
                --m[f];
                minus[k][f] = m[f] >= 0 ? nachSchluessel[Schluessel(m)] : -1;
            }
        }
        for (int d = 0; d < ANZAHL_WUERFE; ++d)
            FuelleWurf(d);
    }

    // Lists every set of `rest` dice over faces from `f` on, largest first.
    void Zaehle(int f, int rest, std::array<std::int8_t, 7> a, int& n)
    {
        if (f == 6) {
            a[6] = static_cast<std::int8_t>(rest);
            augen[n] = a;
            int g = 0;
            for (int i = 1; i <= 6; ++i)
                g += a[i];
            groesse[n] = static_cast<std::int8_t>(g);
            teilWurf[n] = g == 5 ? static_cast<std::int16_t>(n) : -1;
            if (g == 5)
                wurfTeil[n] = static_cast<std::int16_t>(n);
            nachSchluessel[Schluessel(a)] = static_cast<std::int16_t>(n);
            ++n;
            return;
        }
        for (int c = rest; c >= 0; --c) {
            a[f] = static_cast<std::int8_t>(c);
            Zaehle(f + 1, rest - c, a, n);
        }
    }

    void FuelleWurf(int d)
    {
        const auto& a = augen[d];
        int n = 0;
        // Sub-multisets, the whole set first so that ties keep everything.
        for (int c1 = a[1]; c1 >= 0; --c1)
            for (int c2 = a[2]; c2 >= 0; --c2)
                for (int c3 = a[3]; c3 >= 0; --c3)
                    for (int c4 = a[4]; c4 >= 0; --c4)
                        for (int c5 = a[5]; c5 >= 0; --c5)
                            for (int c6 = a[6]; c6 >= 0; --c6) {
                                const std::array<std::int8_t, 7> t{0,
                                    static_cast<std::int8_t>(c1), static_cast<std::int8_t>(c2),
                                    static_cast<std::int8_t>(c3), static_cast<std::int8_t>(c4),
                                    static_cast<std::int8_t>(c5), static_cast<std::int8_t>(c6)};
                                teile[d][n++] = nachSchluessel[Schluessel(t)];
                            }
        anzahlTeile[d] = static_cast<std::int8_t>(n);
        std::array<std::int32_t, 5> w{};
        int i = 0;
        for (int f = 1; f <= 6; ++f)
            for (int c = 0; c < a[f]; ++c)
                w[i++] = f;
        for (const TEintrag& e : Eintraege) {
            if (e.Regel == nullptr)
                continue;
            float p;
            if (e.Slot == FELD_ZUFALLSZAHL)
                p = 30.5f; // 11 to 50, whatever the dice
            else if (e.Slot == FELD_17UND4)
                p = static_cast<float>(Wert17und4() * SummeAlle(w.data()));
            else
                p = static_cast<float>(e.Regel(w.data()));
            punkte[d][e.Slot] = p;
        }
    }
};

const TTabellen& Tabellen()
{
    static const TTabellen t;
    return t;
}

// behalten = expected worth of each kept set, rolling the rest into `nach`.
void Erwarte(const TTabellen& t, const std::array<float, ANZAHL_WUERFE>& nach,
             std::array<float, ANZAHL_TEILE>& behalten)
{
    // The sets are stored largest first, so every larger set is ready in time.
    for (int k = 0; k < ANZAHL_TEILE; ++k) {
        if (t.groesse[k] == 5) {
            behalten[k] = nach[t.teilWurf[k]];
            continue;
        }
        float s = 0;
        for (int f = 1; f <= 6; ++f)
            s += behalten[t.plus[k][f]];
        behalten[k] = s / 6;
    }
}

// wert[d] = the best kept set of the dice d. The best subset of a set is
// the set itself or the best subset of one die less: smallest sets first.
void Waehle(const TTabellen& t, const std::array<float, ANZAHL_TEILE>& behalten,
            std::array<float, ANZAHL_WUERFE>& wert)
{
    std::array<float, ANZAHL_TEILE> best;
    for (int k = ANZAHL_TEILE - 1; k >= 0; --k) {
        float b = behalten[k];
        for (int f = 1; f <= 6; ++f)
            if (t.minus[k][f] >= 0)
                b = std::max(b, best[t.minus[k][f]]);
        best[k] = b;
    }
    std::copy(best.begin(), best.begin() + ANZAHL_WUERFE, wert.begin());
}

// The points of an upper entry `feld` with `anzahl` dice of its face, the
// upper bonus they bring included, and the state they lead to.
float ObenNachher(const TLage& lage, const TFolgewert& folge, bool bonus, int feld, int anzahl)
{
    const int s = (feld + 1) * anzahl;
    const int oben = std::min(OBEN_VOLL, lage.oben + s);
    const int bonusOben = lage.oben < OBEN_VOLL && lage.oben + s >= OBEN_VOLL ? BONUS_OBEN : 0;
    return static_cast<float>(s + bonusOben) + folge(lage.belegt | (1u << feld), oben, bonus);
}

// Worth of entering each of the 252 outcomes, for one bonus state after it.
void Eintragen(const TTabellen& t, const TLage& lage, const TFolgewert& folge, bool bonus,
               TZugWerte& z)
{
    // What each open entry leads to: upper entries by the count of their face.
    std::array<std::array<float, 6>, ANZAHL_FELDER> nachher{};
    std::array<int, ANZAHL_FELDER> offen{};
    int anzahl = 0;
    for (int e = 0; e < ANZAHL_FELDER; ++e) {
        if (lage.belegt & (1u << e))
            continue;
        offen[anzahl++] = e;
        const std::uint32_t belegt = lage.belegt | (1u << e);
        if (e >= 6) {
            nachher[e][0] = folge(belegt, lage.oben, bonus);
            continue;
        }
        for (int c = 0; c <= 5; ++c)
            nachher[e][c] = ObenNachher(lage, folge, bonus, e, c);
    }
    const int b = bonus ? 1 : 0;
    for (int d = 0; d < ANZAHL_WUERFE; ++d) {
        float best = -1e30f;
        int welcher = -1;
        for (int i = 0; i < anzahl; ++i) {
            const int e = offen[i];
            const float v = e < 6 ? nachher[e][t.augen[d][e + 1]] : t.punkte[d][e] + nachher[e][0];
            if (v > best) {
                best = v;
                welcher = e;
            }
        }
        z.eintrag[b][d] = best;
        z.besterEintrag[b][d] = static_cast<std::int8_t>(welcher);
    }
}

} // namespace

void LoeseZug(const TLage& lage, const TFolgewert& folge, TZugWerte& z)
{
    const TTabellen& t = Tabellen();
    Eintragen(t, lage, folge, false, z);
    z.wert[0][0] = z.eintrag[0];
    for (int r = 0; r < 3; ++r) {
        Erwarte(t, z.wert[0][r], z.behalten[0][r]);
        if (r < 2)
            Waehle(t, z.behalten[0][r], z.wert[0][r + 1]);
    }
    if (lage.bonus) {
        Eintragen(t, lage, folge, true, z);
        // The bonus roll, after which only the entry remains.
        Waehle(t, z.behalten[0][0], z.wert[1][0]);
        for (int d = 0; d < ANZAHL_WUERFE; ++d)
            z.wert[1][0][d] = std::max(z.wert[1][0][d], z.eintrag[1][d]);
        for (int r = 0; r < 3; ++r) {
            Erwarte(t, z.wert[1][r], z.behalten[1][r]);
            if (r < 2)
                Waehle(t, z.behalten[1][r], z.wert[1][r + 1]);
        }
    }
    const int leer = ANZAHL_TEILE - 1; // the empty set comes last
    z.start = z.behalten[lage.bonus ? 1 : 0][2][leer];
}

float WertEintrag(const TLage& lage, const TFolgewert& folge, bool bonus, int feld, int wurf)
{
    const TTabellen& t = Tabellen();
    if (feld < 6)
        return ObenNachher(lage, folge, bonus, feld, t.augen[static_cast<std::size_t>(wurf)][static_cast<std::size_t>(feld + 1)]);
    return t.punkte[static_cast<std::size_t>(wurf)][static_cast<std::size_t>(feld)] +
           folge(lage.belegt | (1u << feld), lage.oben, bonus);
}

int WurfIndex(const std::int32_t* w)
{
    std::array<bool, 5> alle;
    alle.fill(true);
    return Tabellen().teilWurf[TeilIndex(w, alle)];
}

int TeilIndex(const std::int32_t* w, const std::array<bool, 5>& halten)
{
    std::array<std::int8_t, 7> a{};
    for (int i = 0; i < 5; ++i)
        if (halten[static_cast<std::size_t>(i)])
            ++a[static_cast<std::size_t>(w[i])];
    return Tabellen().nachSchluessel[static_cast<std::size_t>(TTabellen::Schluessel(a))];
}

int Teilmengen(int wurf, std::array<std::int16_t, 32>& teile)
{
    const TTabellen& t = Tabellen();
    teile = t.teile[static_cast<std::size_t>(wurf)];
    return t.anzahlTeile[static_cast<std::size_t>(wurf)];
}

int TeilGroesse(int teil)
{
    return Tabellen().groesse[static_cast<std::size_t>(teil)];
}

std::array<int, 7> TeilAugen(int teil)
{
    std::array<int, 7> a{};
    for (int f = 1; f <= 6; ++f)
        a[static_cast<std::size_t>(f)] = Tabellen().augen[static_cast<std::size_t>(teil)][static_cast<std::size_t>(f)];
    return a;
}

float Punkte(int feld, int wurf)
{
    return Tabellen().punkte[static_cast<std::size_t>(wurf)][static_cast<std::size_t>(feld)];
}

namespace {

// The 17+4 game in multiples of the stake, solved once: worth of holding
// each total from 0 to 28 when playing on best, and of stopping there.
struct T17und4 {
    std::array<double, 29> weiter{}; // drawing once more, then best
    std::array<double, 29> halten{}; // stopping: twice the stake unless the bank ties
    double start = 0;

    T17und4()
    {
        std::array<double, 29> best{};
        for (int summe = 28; summe >= 0; --summe) {
            if (summe > 21)
                continue; // overbid: worth 0
            halten[static_cast<std::size_t>(summe)] = 2 - BankTrifft(summe);
            double w = 0;
            for (int karte = 3; karte <= 7; ++karte)
                w += summe + karte <= 28 ? best[static_cast<std::size_t>(summe + karte)] / 5 : 0;
            weiter[static_cast<std::size_t>(summe)] = w;
            best[static_cast<std::size_t>(summe)] =
                summe == 0 ? w : std::max(w, halten[static_cast<std::size_t>(summe)]);
        }
        start = best[0];
    }

    // The chance that the bank, drawing until it reaches `summe`, hits it exactly.
    static double BankTrifft(int summe)
    {
        std::array<double, 29> p{};
        p[0] = 1;
        for (int s = 0; s < summe; ++s)
            for (int karte = 3; karte <= 7; ++karte)
                p[static_cast<std::size_t>(s + karte)] += p[static_cast<std::size_t>(s)] / 5;
        return p[static_cast<std::size_t>(summe)];
    }
};

const T17und4& Spiel17und4()
{
    static const T17und4 s;
    return s;
}

} // namespace

double Wert17und4()
{
    return Spiel17und4().start;
}

bool Ziehe17und4(int summe)
{
    if (summe < 0 || summe > 21)
        return false;
    const T17und4& s = Spiel17und4();
    return s.weiter[static_cast<std::size_t>(summe)] > s.halten[static_cast<std::size_t>(summe)];
}

} // namespace zugrechner
