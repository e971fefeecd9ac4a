/*
 * Plays a whole card without windows, asking a TZugWahl callback for each decision and logging the
 * rolls, kept dice, points and time used. SpieleAllein repeats SpieleZug until the card is full;
 * SpieleZug checks each answer against the rules before it touches the card, and ends the program
 * on a forbidden one.
 */
#include "alleinspiel.h"

#include "berechne.h"
#include "zufall.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Processor time of the calling thread alone, so waiting and other threads do not count, unlike in
// the steady clock time measured beside it.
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

int Punkte(const TEintrag& e, const TWurfStatus& wurf)
{
    // The ordinary rule asks its questions in dialogs; this entry is therefore played with
    // ZiehtWeiter17und4 deciding.
    if (e.Regel == Spiele17und4)
        return Spiele17und4Ohne(wurf.Wuerfel.data(), ZiehtWeiter17und4).punkte;
    return e.Regel(wurf.Wuerfel.data());
}

// Rolls the dice not kept; the first roll of a turn rolls all five.
void Wuerfle(TWurfStatus& wurf, const std::array<bool, C_ANZAHL_WUERFEL>& halten, TZugProtokoll& zug)
{
    // Taken from the log and not from AnzahlWuerfe, which the bonus die can bring back to 0 after
    // the first roll; the kept dice must count then. The log thus holds one set of kept dice fewer
    // than rolls.
    const bool erster = zug.wuerfe.empty();
    if (!erster)
        zug.behalten.push_back(halten);
    for (std::size_t i = 0; i < C_ANZAHL_WUERFEL; ++i)
        if (erster || !halten[i])
            wurf.Wuerfel[i] = ZiehWuerfel();
    ++wurf.AnzahlWuerfe;
    std::array<int, C_ANZAHL_WUERFEL> w{};
    for (std::size_t i = 0; i < C_ANZAHL_WUERFEL; ++i)
        w[i] = wurf.Wuerfel[i];
    zug.wuerfe.push_back(w);
}

TZugProtokoll SpieleZug(TSpieler& s, const TZugWahl& wahl)
{
    TZugProtokoll zug;
    TWurfStatus wurf;
    for (;;) {
        const auto anfang = std::chrono::steady_clock::now();
        const double rechenAnfang = Rechenzeit();
        const TComputerZug z = wahl(s, wurf);
        zug.sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        zug.rechenzeit += Rechenzeit() - rechenAnfang;
        if (z.art == TComputerZug::Art::Eintragen) {
            if (wurf.AnzahlWuerfe == 0 || z.eintrag < 0 || z.eintrag >= C_ANZAHL_BELEGT)
                Verboten("entry without dice or out of range");
            const TEintrag& e = Eintraege[static_cast<std::size_t>(z.eintrag)];
            if (e.Regel == nullptr || s.Belegt[static_cast<std::size_t>(e.Flag)])
                Verboten("entry used or not a scoring entry");
            zug.eintrag = z.eintrag;
            zug.punkte = Punkte(e, wurf);
            s.Punkte[static_cast<std::size_t>(e.Slot)] = zug.punkte;
            s.Belegt[static_cast<std::size_t>(e.Flag)] = 1;
            return zug;
        }
        if (z.art == TComputerZug::Art::BonusWuerfel) {
            if (s.Belegt[C_FLAG_BONUSWUERFEL] || wurf.AnzahlWuerfe == 0)
                Verboten("bonus die used or before the first roll");
            s.Belegt[C_FLAG_BONUSWUERFEL] = 1;
            // Gives one roll back, then falls through to roll at once: after three rolls the count
            // goes to 2 and the fourth roll makes it 3 again.
            --wurf.AnzahlWuerfe;
            // The index in zug.wuerfe of the roll about to be made with the bonus die.
            zug.bonus = static_cast<int>(zug.wuerfe.size());
        }
        if (wurf.AnzahlWuerfe >= 3)
            Verboten("a fourth roll");
        Wuerfle(wurf, z.behalten, zug);
    }
}

} // namespace

TSpielProtokoll SpieleAllein(const TZugWahl& wahl)
{
    return SpieleAllein(wahl, TSpieler{});
}

TSpielProtokoll SpieleAllein(const TZugWahl& wahl, const TSpieler& karte)
{
    TSpieler s = karte;
    TSpielProtokoll spiel;
    // Each turn uses up one scoring entry, so the loop ends. A card that starts full plays no turn
    // and only gets its total.
    while (!KarteVoll(s))
        spiel.zuege.push_back(SpieleZug(s, wahl));
    spiel.summe = SummeGesamt(s);
    return spiel;
}
