// The computer plays solitaire games with the game's own code: the moves of
// ZugDerStufe at the level of --stufe (anfaenger, fortgeschritten or
// meister, the default), the scoring rules, the generator seeded with --saat
// and the 17+4 cards. One line of JSON per game, then one line with the
// mean, its standard error, the spread and the slowest turn's decisions, in
// time on the clock and in processor time (the clock also counts waits for a
// busy processor); with --exakt also what the games' decisions lost against
// best play, valued by the exact worths that the strategy tool writes. With
// --analyse it reads games written so, one a line, and prints the review of
// each, by the Meister's worths (or the exact ones with --exakt). Run by hand:
//   computerspiele [--spiele N] [--saat S] [--stufe STUFE] [--exakt EXAKT.bin]
//   computerspiele --analyse SPIELE.jsonl [--exakt EXAKT.bin]
// With --signatur it prints one line instead: a hash over every decision of
// a fixed set of seeded games, so that a change that should not change play
// can show that it did not.
#include "alleinspiel.h"
#include "computer.h"
#include "exakt.h"
#include "spielanalyse.h"
#include "zufall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Captions are Windows-1252; JSON is UTF-8.
std::string Utf8(const char* text)
{
    // 0x80..0x9F of Windows-1252 (0 where the code page leaves a gap).
    static const char16_t mitte[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
                                       0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    std::string aus;
    for (const char* p = text; *p; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        // Outside 0x80..0x9F a Windows-1252 byte is its own code point: 0xFC stays U+00FC and
        // becomes the two bytes C3 BC. Byte 0x80 takes mitte[0], 0x20AC, and becomes the three
        // bytes E2 82 AC. The cast to unsigned char above matters, since a plain char may be
        // negative and would miss both ranges.
        const char32_t u = c >= 0x80 && c < 0xA0 ? mitte[c - 0x80] : c;
        if (u < 0x80) {
            // TLeser drops a backslash and keeps the character behind it, so the two sides have to
            // agree on this escaping.
            if (u == '"' || u == '\\')
                aus += '\\';
            aus += static_cast<char>(u);
        } else if (u < 0x800) {
            aus += static_cast<char>(0xC0 | (u >> 6));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            aus += static_cast<char>(0xE0 | (u >> 12));
            aus += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return aus;
}

// Appends one turn to z. LiesSpiel reads the same keys back and Signatur hashes the same bytes, so
// a change of format here touches both. The turn's times are left out on purpose of the format:
// with them the hash would differ from run to run.
void SchreibeZug(std::string& z, const TZugProtokoll& zug)
{
    z += "{\"wuerfe\":[";
    for (std::size_t i = 0; i < zug.wuerfe.size(); ++i) {
        z += i ? ",[" : "[";
        for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
            z += (n ? "," : "") + std::to_string(zug.wuerfe[i][static_cast<std::size_t>(n)]);
        z += "]";
    }
    z += "],\"behalten\":[";
    for (std::size_t i = 0; i < zug.behalten.size(); ++i) {
        z += i ? ",[" : "[";
        bool erster = true;
        for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
            if (zug.behalten[i][static_cast<std::size_t>(n)]) {
                // Dice are counted from 1 in the JSON: with the first and third held this gives
                // [1,3]. LiesSpiel subtracts the 1 again.
                z += (erster ? "" : ",") + std::to_string(n + 1);
                erster = false;
            }
        z += "]";
    }
    // A turn without the bonus die has bonus 0 and is written as null; LiesSpiel turns null back
    // into 0.
    z += "],\"bonus\":" + (zug.bonus > 0 ? std::to_string(zug.bonus) : std::string("null"));
    // The entry goes out as its caption, not its index, so zug.eintrag must be a valid index into
    // Eintraege here.
    z += ",\"eintrag\":\"" + Utf8(Eintraege[static_cast<std::size_t>(zug.eintrag)].Beschriftung) + "\"";
    z += ",\"punkte\":" + std::to_string(zug.punkte) + "}";
}

// Just enough JSON for the bench's own lines: objects, arrays, numbers,
// strings without escapes beyond \" and \\, and null.
struct TJson {
    enum class Art { Null, Zahl, Text, Liste, Objekt } art = Art::Null;
    double zahl = 0;
    std::string text;
    std::vector<TJson> liste;
    std::map<std::string, TJson> objekt;

    // A missing name yields one shared empty value instead of an error, so lookups can be chained
    // without checks: its kind is Null, its number 0, its list empty. Being static, it outlives
    // the call that returns the reference.
    const TJson& operator[](const std::string& name) const
    {
        static const TJson leer;
        const auto i = objekt.find(name);
        return i == objekt.end() ? leer : i->second;
    }
};

// A recursive descent reader over one line of text. It keeps a bare pointer into the caller's
// string, which must therefore outlive the reader and stay unchanged; the closing zero byte is
// what stops it at the end.
class TLeser {
public:
    explicit TLeser(const std::string& text) : p_(text.c_str()) {}

    // Reads one value and leaves p_ just behind it. Lists and texts are appended to, not cleared,
    // so j must be a fresh value. After false both j and p_ stand somewhere in the middle, and the
    // caller has to give up.
    bool Lies(TJson& j)
    {
        Leer();
        if (*p_ == '{') {
            j.art = TJson::Art::Objekt;
            ++p_;
            // In an object cut off by the end of the text, reading the next name finds no value
            // and returns false, so the loop cannot run past the zero byte.
            for (Leer(); *p_ != '}';) {
                TJson name, wert;
                if (!Lies(name) || name.art != TJson::Art::Text || !Zeichen(':') || !Lies(wert))
                    return false;
                // When a name comes twice, the later value replaces the earlier one.
                j.objekt[name.text] = std::move(wert);
                // After a value there must be a comma or the closing brace. A comma right before
                // the brace is accepted too, because the loop condition then sees the brace and
                // ends.
                if (!Zeichen(',') && (Leer(), *p_ != '}'))
                    return false;
                Leer();
            }
            ++p_;
            return true;
        }
        if (*p_ == '[') {
            j.art = TJson::Art::Liste;
            ++p_;
            for (Leer(); *p_ != ']';) {
                // The element is created in the list first and filled in place. The reference from
                // back() stays valid, since the nested call adds only to the element's own lists.
                j.liste.emplace_back();
                if (!Lies(j.liste.back()))
                    return false;
                if (!Zeichen(',') && (Leer(), *p_ != ']'))
                    return false;
                Leer();
            }
            ++p_;
            return true;
        }
        if (*p_ == '"') {
            j.art = TJson::Art::Text;
            for (++p_; *p_ != '"'; ++p_) {
                if (*p_ == 0)
                    return false;
                // The character behind a backslash is taken as it stands: \" gives a quote, and \n
                // would give the letter n.
                if (*p_ == '\\' && p_[1] != 0)
                    ++p_;
                j.text += *p_;
            }
            ++p_;
            return true;
        }
        // Nothing is stored for null: j keeps the kind Null that a fresh value starts with.
        if (std::strncmp(p_, "null", 4) == 0) {
            p_ += 4;
            return true;
        }
        char* ende = nullptr;
        j.art = TJson::Art::Zahl;
        j.zahl = std::strtod(p_, &ende);
        // strtod moves no further when it finds no number. This is where text that starts no known
        // value is refused, the end of the line included.
        if (ende == p_)
            return false;
        p_ = ende;
        return true;
    }

    bool AmEnde()
    {
        Leer();
        return *p_ == 0;
    }

private:
    void Leer()
    {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n')
            ++p_;
    }
    // Skips blanks, then takes c if it comes next. On false the blanks are gone but the other
    // character is still there to be read.
    bool Zeichen(char c)
    {
        Leer();
        if (*p_ != c)
            return false;
        ++p_;
        return true;
    }
    const char* p_;
};

bool Wuerfel(const TJson& j, std::array<int, C_ANZAHL_WUERFEL>& w)
{
    if (j.art != TJson::Art::Liste || j.liste.size() != C_ANZAHL_WUERFEL)
        return false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        w[i] = static_cast<int>(j.liste[i].zahl);
        if (j.liste[i].art != TJson::Art::Zahl || w[i] < 1 || w[i] > 6)
            return false;
    }
    return true;
}

// A game as the bench writes it; false where the line is not one.
bool LiesSpiel(const std::string& zeile, TSpielProtokoll& spiel)
{
    TJson j;
    TLeser leser(zeile);
    // The whole line must be one value. If that value is not an object, looking up "zuege" gives
    // the empty value, whose kind is not a list, so it is refused as well.
    if (!leser.Lies(j) || !leser.AmEnde() || j["zuege"].art != TJson::Art::Liste)
        return false;
    for (const TJson& z : j["zuege"].liste) {
        TZugProtokoll zug;
        for (const TJson& w : z["wuerfe"].liste) {
            zug.wuerfe.emplace_back();
            if (!Wuerfel(w, zug.wuerfe.back()))
                return false;
        }
        for (const TJson& b : z["behalten"].liste) {
            // Starts with no die held; the positions listed then switch single dice on, so a
            // position named twice does no harm.
            std::array<bool, C_ANZAHL_WUERFEL> halten{};
            for (const TJson& n : b.liste) {
                const int i = static_cast<int>(n.zahl) - 1;
                if (i < 0 || i >= C_ANZAHL_WUERFEL)
                    return false;
                halten[static_cast<std::size_t>(i)] = true;
            }
            zug.behalten.push_back(halten);
        }
        zug.bonus = z["bonus"].art == TJson::Art::Zahl ? static_cast<int>(z["bonus"].zahl) : 0;
        // Finds the index by comparing captions, converted just as SchreibeZug wrote them. Rows
        // without a rule are passed over. An unknown caption leaves zug.eintrag as it was
        // constructed, and the check below refuses a negative one.
        for (int e = 0; e < C_ANZAHL_BELEGT; ++e)
            if (Eintraege[static_cast<std::size_t>(e)].Regel != nullptr &&
                Utf8(Eintraege[static_cast<std::size_t>(e)].Beschriftung) == z["eintrag"].text)
                zug.eintrag = e;
        zug.punkte = static_cast<int>(z["punkte"].zahl);
        const int wuerfe = static_cast<int>(zug.wuerfe.size());
        // A turn has one to three rolls, or up to four with the bonus die, and one hold between
        // each roll and the next: three rolls need exactly two holds. The bonus number may not
        // exceed the number of rolls.
        if (zug.eintrag < 0 || wuerfe < 1 || wuerfe > (zug.bonus ? 4 : 3) ||
            zug.behalten.size() + 1 != zug.wuerfe.size() || zug.bonus > wuerfe)
            return false;
        spiel.zuege.push_back(zug);
    }
    // The total is taken from the line and not compared with the turns' points; without a "summe"
    // it is 0.
    spiel.summe = static_cast<int>(j["summe"].zahl);
    return !spiel.zuege.empty();
}

std::string Positionen(const std::array<bool, C_ANZAHL_WUERFEL>& halten)
{
    // The string starts with the bracket, so a size above 1 means that a position is already there
    // and a comma is due.
    std::string s = "[";
    for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
        if (halten[static_cast<std::size_t>(n)])
            s += (s.size() > 1 ? "," : "") + std::to_string(n + 1);
    return s + "]";
}

std::string Zahl3(double x)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.3f", x);
    return puffer;
}

// A move as JSON: {"behalten":[...]} with "bonus":true when the bonus die
// came first, or {"eintrag":"..."}.
std::string Zug(const TComputerZug& z, bool bonus)
{
    // For an entry the caller says through bonus whether to add the mark. For a hold, below, that
    // parameter is not looked at: the kind of the move decides.
    if (z.art == TComputerZug::Art::Eintragen)
        return "{\"eintrag\":\"" + Utf8(Eintraege[static_cast<std::size_t>(z.eintrag)].Beschriftung) + "\"" +
               (bonus ? ",\"bonus\":true}" : "}");
    return std::string("{") + (z.art == TComputerZug::Art::BonusWuerfel ? "\"bonus\":true," : "") +
           "\"behalten\":" + Positionen(z.behalten) + "}";
}

std::string AnalyseZeile(const TSpielAnalyse& a)
{
    std::string z = "{\"verlust\":" + Zahl3(a.verlust) + ",\"zuege\":[";
    for (std::size_t t = 0; t < a.zuege.size(); ++t) {
        z += (t ? ",{" : "{") + std::string("\"verlust\":") + Zahl3(a.zuege[t].verlust) + ",\"entscheidungen\":[";
        for (std::size_t i = 0; i < a.zuege[t].entscheidungen.size(); ++i) {
            const TEntscheidung& e = a.zuege[t].entscheidungen[i];
            z += (i ? ",{" : "{") + std::string("\"wurf\":") + std::to_string(e.wurf) + ",\"wuerfel\":[";
            for (int n = 0; n < C_ANZAHL_WUERFEL; ++n)
                z += (n ? "," : "") + std::to_string(e.wuerfel[static_cast<std::size_t>(n)]);
            // The key remains "meister" even when the game was valued by the exact worths, so
            // readers of the output need only one name.
            z += "],\"getan\":" + Zug(e.getan, e.bonusVerschenkt) + ",\"meister\":" + Zug(e.besser, false) +
                 ",\"verlust\":" + Zahl3(e.verlust) + "}";
        }
        z += "]}";
    }
    return z + "]}\n";
}

bool Zahl(const char* text, long& wert)
{
    char* ende = nullptr;
    wert = std::strtol(text, &ende, 10);
    // The text must be non-empty and used up to its end: "12" passes, "12x" and "-1" do not. By
    // then wert has been overwritten even on false, which main answers by stopping.
    return *text && *ende == 0 && wert >= 0;
}

bool Stufe(const char* text, TStufe& stufe)
{
    static const std::pair<const char*, TStufe> namen[] = {
        {"anfaenger", TStufe::Anfaenger}, {"fortgeschritten", TStufe::Fortgeschritten}, {"meister", TStufe::Meister}};
    for (const auto& [name, s] : namen)
        if (std::strcmp(text, name) == 0) {
            stufe = s;
            return true;
        }
    return false;
}

std::unique_ptr<TExakt> Exakt(const char* datei)
{
    auto e = std::make_unique<TExakt>();
    if (!LadeExakt(*e, datei)) {
        std::fprintf(stderr, "computerspiele: cannot read the exact worths in %s\n", datei);
        return nullptr;
    }
    return e;
}

int Analysiere(const char* datei, const TExakt* exakt)
{
    std::ifstream f(datei);
    if (!f) {
        std::fprintf(stderr, "computerspiele: cannot read %s\n", datei);
        return 1;
    }
    // The function may be built while exakt is null, since the pointer is followed only when it is
    // called; below it is handed on only when exakt is set.
    const zugrechner::TFolgewert folge = [exakt](std::uint32_t b, int o, bool x) { return (*exakt)(b, o, x); };
    long nummer = 0;
    for (std::string zeile; std::getline(f, zeile);) {
        // Counts skipped lines too, so that the number in the message is the line's place in the
        // file.
        ++nummer;
        TSpielProtokoll spiel;
        if (zeile.find("\"zuege\"") == std::string::npos)
            continue; // the closing line of the figures
        // A bad line ends the run, but the reviews of the games before it have already been
        // written.
        if (!LiesSpiel(zeile, spiel)) {
            std::fprintf(stderr, "computerspiele: line %ld of %s is not a game\n", nummer, datei);
            return 1;
        }
        const TSpielAnalyse a = exakt ? AnalysiereSpiel(spiel, folge) : AnalysiereSpiel(spiel);
        std::fputs(AnalyseZeile(a).c_str(), stdout);
    }
    return 0;
}

// FNV-1a, 64 bits: small, defined by its constants, the same on every machine.
std::uint64_t Fnv1a(std::uint64_t hash, const std::string& bytes)
{
    for (const char c : bytes) {
        // Without the cast a negative char would be widened with its sign and flip the upper bits
        // as well, and the hash would depend on whether char is signed. The hash so far is passed
        // in, so hashing line after line equals hashing them joined together.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string SpielZeile(const TSpielProtokoll& spiel)
{
    // The one text form of a game: main prints it, LiesSpiel reads it and Signatur hashes it.
    std::string zeile = "{\"zuege\":[";
    for (std::size_t i = 0; i < spiel.zuege.size(); ++i) {
        zeile += i ? "," : "";
        SchreibeZug(zeile, spiel.zuege[i]);
    }
    zeile += "],\"summe\":" + std::to_string(spiel.summe) + "}\n";
    return zeile;
}

// Every roll, hold, use of the bonus die, entry and total of the same games
// each time: three seeds, two hundred games from each, at every level.
int Signatur()
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const TStufe stufe : {TStufe::Meister, TStufe::Fortgeschritten, TStufe::Anfaenger})
        for (const std::uint32_t saat : {1u, 2u, 2024u}) {
            // Seeded once for each level and seed, not for each game. The 200 games share one
            // stream of numbers, so a decision that uses up more or fewer of them also shifts the
            // games after it.
            SetzeZufallsStart(saat);
            for (int n = 0; n < 200; ++n)
                hash = Fnv1a(hash, SpielZeile(SpieleAllein(
                    [stufe](const TSpieler& s, const TWurfStatus& w) { return ZugDerStufe(stufe, s, w); })));
        }
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Works only as the sole argument; together with others it matches no option below and leads
    // to the usage text.
    if (argc == 2 && std::strcmp(argv[1], "--signatur") == 0)
        return Signatur();
    long spiele = 1000, saat = 1;
    const char* exaktDatei = nullptr;
    const char* analyse = nullptr;
    TStufe stufe = TStufe::Meister;
    for (int i = 1; i < argc; i += 2) {
        // Options come in pairs of name and value, so a name left without its value fails here.
        // The assignments of the file names serve as conditions: an argument is never null, so
        // they count as true. A repeated option keeps its last value.
        const bool ok = i + 1 < argc &&
                        ((std::strcmp(argv[i], "--spiele") == 0 && Zahl(argv[i + 1], spiele)) ||
                         (std::strcmp(argv[i], "--saat") == 0 && Zahl(argv[i + 1], saat)) ||
                         (std::strcmp(argv[i], "--stufe") == 0 && Stufe(argv[i + 1], stufe)) ||
                         (std::strcmp(argv[i], "--exakt") == 0 && (exaktDatei = argv[i + 1])) ||
                         (std::strcmp(argv[i], "--analyse") == 0 && (analyse = argv[i + 1])));
        if (!ok) {
            std::fprintf(stderr, "usage: computerspiele [--spiele N] [--saat S] [--stufe anfaenger|fortgeschritten|meister]\n"
                                 "                      [--exakt EXAKT.bin]\n"
                                 "       computerspiele --analyse SPIELE.jsonl [--exakt EXAKT.bin]\n"
                                 "       computerspiele --signatur\n");
            return 2;
        }
    }
    std::unique_ptr<TExakt> exakt;
    if (exaktDatei && !(exakt = Exakt(exaktDatei)))
        return 1;
    // Reviewing plays no game, so the number of games, the seed and the level have no effect here.
    if (analyse)
        return Analysiere(analyse, exakt.get());
    // Reads exakt by reference when called, which happens only inside the check for loaded worths
    // in the loop.
    const zugrechner::TFolgewert folge = [&exakt](std::uint32_t b, int o, bool x) { return (*exakt)(b, o, x); };
    SetzeZufallsStart(static_cast<std::uint32_t>(saat));
    double summe = 0, quadrate = 0, langsamster = 0, langsamsterRechnen = 0;
    double verlust = 0, verlustQuadrate = 0, verlustEintrag = 0;
    for (long n = 0; n < spiele; ++n) {
        const TSpielProtokoll spiel =
            SpieleAllein([stufe](const TSpieler& s, const TWurfStatus& w) { return ZugDerStufe(stufe, s, w); });
        for (const TZugProtokoll& zug : spiel.zuege) {
            langsamster = std::max(langsamster, zug.sekunden);
            langsamsterRechnen = std::max(langsamsterRechnen, zug.rechenzeit);
        }
        std::fputs(SpielZeile(spiel).c_str(), stdout);
        summe += spiel.summe;
        // Widened before multiplying, so the square is not computed in int.
        quadrate += double(spiel.summe) * spiel.summe;
        if (exakt) {
            const TSpielAnalyse a = AnalysiereSpiel(spiel, folge);
            verlust += a.verlust;
            verlustQuadrate += a.verlust * a.verlust;
            // Adds up the loss of the last decision in each turn. back() needs at least one
            // decision there.
            for (const TZugAnalyse& z : a.zuege)
                verlustEintrag += z.entscheidungen.back().verlust;
        }
    }
    const double mittel = spiele ? summe / spiele : 0;
    // The spread comes from the two running sums, so no totals need to be stored. For games of 200
    // and 220 points: mean 210, squares 88400, less 2 * 44100 leaves 200, divided by 1, root
    // 14.142; the standard error is then 10. Rounding can push the difference just below zero when
    // the totals are nearly equal, hence the max.
    const double streuung = spiele > 1 ? std::sqrt(std::max(0.0, (quadrate - spiele * mittel * mittel) / (spiele - 1))) : 0;
    // The object stays open so that the losses can follow. It has no "zuege" key, by which
    // Analysiere knows to skip this line.
    std::printf("{\"spiele\":%ld,\"mittel\":%.3f,\"standardfehler\":%.3f,\"streuung\":%.3f,"
                "\"langsamster_zug_ms\":%.3f,\"langsamster_zug_rechenzeit_ms\":%.3f",
                spiele, mittel, spiele ? streuung / std::sqrt(double(spiele)) : 0.0, streuung, langsamster * 1000,
                langsamsterRechnen * 1000);
    if (exakt && spiele > 0) {
        // The loss of each game is the sum of what its decisions gave away.
        const double v = verlust / spiele;
        const double sv = spiele > 1 ? std::sqrt(std::max(0.0, (verlustQuadrate - spiele * v * v) / (spiele - 1))) : 0;
        std::printf(",\"verlust\":%.4f,\"verlust_standardfehler\":%.4f,\"verlust_eintrag\":%.4f", v,
                    sv / std::sqrt(double(spiele)), verlustEintrag / spiele);
    }
    std::printf("}\n");
    return 0;
}
