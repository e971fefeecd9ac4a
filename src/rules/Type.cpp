/*
 * Ties each entry of the score card to its labels, click handler, slot, flag and scoring rule, and
 * adds up a player's slots into totals. The totals build on one another: the upper block with its
 * bonus and the lower block make the left side, and the right column completes the grand total.
 * They add fixed slot ranges and never look at the table or the used flags, so moving an entry to
 * another slot means changing those ranges too.
 */
#include "Type.h"

#include "berechne.h"

#include <numeric>

namespace {

// Both ends count: 0 and 5 add six slots. Nothing checks the range, so it must stay within 0 to
// 18.
std::int32_t SummeSlots(const TSpieler& s, int von, int bis)
{
    return std::accumulate(s.Punkte.begin() + von, s.Punkte.begin() + bis + 1, std::int32_t{0});
}

} // namespace

// Captions are those of the score card; the value labels carry the tags that
// the shared handlers of the upper block and the two Pasch entries read.
const std::array<TEintrag, C_ANZAHL_BELEGT> Eintraege{{
    {"1er", "Label1", "La1er", 0, "EintragenXer", 0, 0, [](const std::int32_t* w) { return SummeDerZahl(w, 1); }},
    {"2er", "Label2", "La2er", 1, "EintragenXer", 1, 1, [](const std::int32_t* w) { return SummeDerZahl(w, 2); }},
    {"3er", "Label3", "La3er", 2, "EintragenXer", 2, 2, [](const std::int32_t* w) { return SummeDerZahl(w, 3); }},
    {"4er", "Label4", "La4er", 3, "EintragenXer", 3, 3, [](const std::int32_t* w) { return SummeDerZahl(w, 4); }},
    {"5er", "Label5", "La5er", 4, "EintragenXer", 4, 4, [](const std::int32_t* w) { return SummeDerZahl(w, 5); }},
    {"6er", "Label6", "La6er", 5, "EintragenXer", 5, 5, [](const std::int32_t* w) { return SummeDerZahl(w, 6); }},
    {"3er Pasch", "Label8", "La3erPasch", 3, "EintragenXerPasch", 6, 6, [](const std::int32_t* w) { return BerechnePasch(w, 3); }},
    {"4er Pasch", "Label9", "La4erPasch", 4, "EintragenXerPasch", 7, 7, [](const std::int32_t* w) { return BerechnePasch(w, 4); }},
    {"Full House (25)", "Label10", "LaFullHouse", 0, "LaFullHouseClick", 8, 8, BerechneFullHouse},
    {"Kleine Straße (30)", "Label11", "LaKleineStrasse", 0, "LaKleineStrasseClick", 9, 9, BerechneKleineStrasse},
    {"Große Straße (40)", "Label12", "LaGrosseStrasse", 0, "LaGrosseStrasseClick", 10, 10, BerechneGrosseStrasse},
    {"Pentolo (50)", "Label13", "LaPentolo", 0, "LaPentoloClick", 11, 11, BerechnePentolo},
    {"Chance", "Label14", "LaChance", 0, "LaChanceClick", 12, 12, SummeAlle},
    {"Abgezogen:", "Label18", "LaAbgezogen", 0, "LaAbgezogenClick", 13, 13, BerechneAbgezogen},
    {"Zufallszahl:", "Label19", "LaZufallszahl", 0, "LaZufallszahlClick", 14, 14, BerechneZufallszahl},
    {"Quersumme:", "Label20", "LaQuersumme", 0, "LaQuersummeClick", 15, 15, BerechneQuersumme},
    {"Gerade Zahlen:", "Label21", "LaGeradeZahlen", 0, "LaGeradeZahlenClick", 16, 16, BerechneGeradeZahlen},
    {"17+4 Chance:", "Label22", "La17und4", 0, "La17und4Click", 17, 17, Spiele17und4},
    {"Bonuswürfel:", "Label23", "LaBonusWuerfel", 0, "LaBonusWuerfelClick", -1, C_FLAG_BONUSWUERFEL, nullptr},
    {"Ungerade Zahlen:", "Label24", "LaUngeradeZahlen", 0, "LaUngeradeZahlenClick", 18, 19, BerechneUngeradeZahlen},
}};

// Compares the text of the name, not the pointer. A caption label such as "Label1" finds nothing.
const TEintrag* EintragZuLabel(const std::string& wertLabel)
{
    for (const TEintrag& e : Eintraege)
        if (wertLabel == e.WertLabel)
            return &e;
    return nullptr;
}

std::int32_t SummeOben(const TSpieler& s) { return SummeSlots(s, 0, 5); }

// The bonus starts at 63, which is three of each number: 3 * (1+2+3+4+5+6). So 62 stays 62, while
// 63 becomes 98.
std::int32_t BonusOben(std::int32_t summeOben) { return summeOben > 62 ? 35 : 0; }

std::int32_t SummeObenMitBonus(const TSpieler& s)
{
    const std::int32_t oben = SummeOben(s);
    return oben + BonusOben(oben);
}

std::int32_t SummeUnten(const TSpieler& s) { return SummeSlots(s, 6, 12); }

std::int32_t SummeLinks(const TSpieler& s) { return SummeObenMitBonus(s) + SummeUnten(s); }

// Six slots for seven entries, as the bonus die has none.
std::int32_t SummeRechts(const TSpieler& s) { return SummeSlots(s, 13, 18); }

std::int32_t SummeGesamt(const TSpieler& s) { return SummeLinks(s) + SummeRechts(s); }

void SetzeSpielerZurueck(TSpieler& s)
{
    // Both are cleared together, since old points would still count in the totals even with their
    // flags at 0.
    s.Punkte.fill(0);
    s.Belegt.fill(0);
}

bool KarteVoll(const TSpieler& s)
{
    // Goes by flags because a slot holding 0 does not tell whether its entry was used. From 18 on
    // the two numberings differ: "Ungerade Zahlen:" has slot 18 but flag 19.
    for (int flag = 0; flag < C_ANZAHL_BELEGT; ++flag)
        if (flag != C_FLAG_BONUSWUERFEL && !s.Belegt[flag])
            return false;
    return true;
}
