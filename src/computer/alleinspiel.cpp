/*
 * Plays a solitaire game by asking the chooser for one move at a time, checking it against the
 * rules and only then carrying it out. SpieleAllein repeats SpieleZug on one card until it is
 * full. SpieleZug goes from roll to roll until an entry is made, noting dice, choices and times on
 * the way.
 */
#include "alleinspiel.h"

#include "berechne.h"
#include "spielzug.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Counts the calling thread alone; work a chooser hands to other threads is not included.
double Rechenzeit()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void Verboten(const char* was)
{
    std::fprintf(stderr, "SpieleAllein: move against the rules: %s\n", was);
    std::abort();
}

// The computer's 17+4 draws by itself; every other entry scores by its rule.
int Punkte(const TEintrag& e, const TWurfStatus& wurf)
{
    if (e.Regel == Spiele17und4)
        return Spiele17und4Mit(wurf.Wuerfel.data(), zugrechner::Ziehe17und4).punkte;
    return e.Regel(wurf.Wuerfel.data());
}

TZugProtokoll SpieleZug(TSpieler& s, const TZugWahl& wahl)
{
    TZugProtokoll zug;
    TWurfStatus wurf;
    bool haltenErlaubt = false;
    for (;;) {
        const auto anfang = std::chrono::steady_clock::now();
        const double rechenAnfang = Rechenzeit();
        const TComputerZug z = wahl(s, wurf);
        zug.sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        zug.rechenzeit += Rechenzeit() - rechenAnfang;
        if (z.art == TComputerZug::Art::Eintragen) {
            // Must precede the indexing below. An index of -1, which EintragZuFeld gives when no
            // row matches, stops here.
            if (z.eintrag < 0 || z.eintrag >= C_ANZAHL_BELEGT)
                Verboten("entry out of range");
            const TEintrag& e = Eintraege[static_cast<std::size_t>(z.eintrag)];
            if (!DarfEintragen(s, wurf, e))
                Verboten("entry without dice, used or not a scoring entry");
            zug.eintrag = z.eintrag;
            zug.punkte = Punkte(e, wurf);
            TrageInKarteEin(s, e, zug.punkte);
            return zug;
        }
        // Doesn't end the pass: the same move goes on to the roll below, with its own z.behalten.
        if (z.art == TComputerZug::Art::BonusWuerfel) {
            if (!DarfBonusWuerfelNehmen(s, wurf))
                Verboten("bonus die used or before the first roll");
            NimmBonusWuerfel(s, wurf);
            zug.bonus = static_cast<int>(zug.wuerfe.size());
        }
        if (!DarfWuerfeln(wurf))
            Verboten("a fourth roll");
        // The first roll has no choice to note, so behalten[0] belongs to wuerfe[1].
        if (haltenErlaubt)
            zug.behalten.push_back(z.behalten);
        Wuerfle(wurf, z.behalten, haltenErlaubt);
        zug.wuerfe.push_back(wurf.Wuerfel);
    }
}

} // namespace

TSpielProtokoll SpieleAllein(const TZugWahl& wahl)
{
    return SpieleAllein(wahl, TSpieler{});
}

TSpielProtokoll SpieleAllein(const TZugWahl& wahl, const TSpieler& karte)
{
    // The caller's card stays as it was. One that is already full gives no turns, just its sum.
    TSpieler s = karte;
    TSpielProtokoll spiel;
    while (!AlleKartenVoll(&s, 1))
        spiel.zuege.push_back(SpieleZug(s, wahl));
    spiel.summe = SummeGesamt(s);
    return spiel;
}
