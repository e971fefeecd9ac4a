#include "schriften.h"

#include <QFont>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <map>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Ersatz {
    const char* name;   // as the layouts name it
    const char* ersatz; // the free family that stands in for it
};

// Metric twins where there are some, fonts of the same character otherwise.
constexpr Ersatz C_ERSATZ[] = {
    {"MS Sans Serif", "Liberation Sans"},  {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},    {"Century Gothic", "URW Gothic"},
    {"Impact", "Roboto Condensed"},
};

// Whether a font on the system carries the name itself.
bool Installiert(FcConfig* konfiguration, const char* familie)
{
    FcPattern* muster = FcPatternCreate();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie));
    FcObjectSet* felder = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* schriften = FcFontList(konfiguration, muster, felder);
    const bool da = schriften != nullptr && schriften->nfont > 0;
    if (schriften != nullptr)
        FcFontSetDestroy(schriften);
    FcObjectSetDestroy(felder);
    FcPatternDestroy(muster);
    return da;
}

// A scan rule that gives a free family the given layout names as further
// family names.
std::string Namensregel(const std::vector<const Ersatz*>& ersaetze)
{
    std::string regel = "<?xml version=\"1.0\"?><fontconfig>";
    for (const Ersatz* e : ersaetze) {
        regel += "<match target=\"scan\"><test name=\"family\"><string>";
        regel += e->ersatz;
        regel += "</string></test><edit name=\"family\" mode=\"append\"><string>";
        regel += e->name;
        regel += "</string></edit></match>";
    }
    return regel + "</fontconfig>";
}

bool HatZweiten(FcPattern* schrift, const char* feld)
{
    FcChar8* wert = nullptr;
    return FcPatternGetString(schrift, feld, 1, &wert) == FcResultMatch;
}

// Whether Qt takes the file's further family names as other names of its
// whole family: only when the file has one family name and one style name.
// A file that names a subfamily too ("Roboto Condensed Light", style
// "Light", "Regular") would make the layout's name that subfamily alone.
bool TaugtFuerNamen(FcPattern* schrift)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(schrift, FC_FONTFORMAT, 0, &format) != FcResultMatch)
        return false;
    // The formats Qt draws; Type 1 files of the same family are left out.
    const std::string art = reinterpret_cast<char*>(format);
    return (art == "TrueType" || art == "CFF") && !HatZweiten(schrift, FC_FAMILY) && !HatZweiten(schrift, FC_STYLE);
}

// One file of the family fit for the further names, or none.
std::string EineDatei(FcConfig* konfiguration, const char* familie)
{
    FcPattern* muster = FcPatternCreate();
    FcPatternAddString(muster, FC_FAMILY, reinterpret_cast<const FcChar8*>(familie));
    FcPatternAddBool(muster, FC_SCALABLE, FcTrue);
    FcObjectSet* felder = FcObjectSetBuild(FC_FILE, FC_FAMILY, FC_STYLE, FC_FONTFORMAT, nullptr);
    FcFontSet* schriften = FcFontList(konfiguration, muster, felder);
    std::string datei;
    for (int i = 0; schriften != nullptr && i < schriften->nfont && datei.empty(); ++i) {
        FcChar8* pfad = nullptr;
        if (TaugtFuerNamen(schriften->fonts[i])
            && FcPatternGetString(schriften->fonts[i], FC_FILE, 0, &pfad) == FcResultMatch)
            datei = reinterpret_cast<char*>(pfad);
    }
    if (schriften != nullptr)
        FcFontSetDestroy(schriften);
    FcObjectSetDestroy(felder);
    FcPatternDestroy(muster);
    return datei;
}

// Qt looks a family up by name first and, when no font carries the name,
// asks fontconfig for a sorted list of every font on the system before it
// tries the substitutes: a costly search for each name and style. So each
// free family is added once more as an application font under a scan rule;
// Qt then knows the layouts' names as other names of that family. A name
// that a font on the system carries itself is left to that font, as before.
// Gives the layout names so told.
std::set<std::string> MeldeErsatznamen()
{
    std::set<std::string> gemeldet;
    if (!FcInit())
        return gemeldet;
    FcConfig* konfiguration = FcConfigGetCurrent();
    std::vector<const Ersatz*> fehlend;
    for (const Ersatz& e : C_ERSATZ) {
        if (!Installiert(konfiguration, e.name))
            fehlend.push_back(&e);
    }
    const std::string regel = Namensregel(fehlend);
    if (fehlend.empty()
        || !FcConfigParseAndLoadFromMemory(konfiguration, reinterpret_cast<const FcChar8*>(regel.c_str()), FcFalse))
        return gemeldet;
    // Each free family is added once, for all the names it stands in for.
    std::map<std::string, bool> hinzugefuegt;
    for (const Ersatz* e : fehlend) {
        auto [familie, neu] = hinzugefuegt.try_emplace(e->ersatz, false);
        if (neu) {
            const std::string datei = EineDatei(konfiguration, e->ersatz);
            familie->second = !datei.empty()
                && FcConfigAppFontAddFile(konfiguration, reinterpret_cast<const FcChar8*>(datei.c_str()));
        }
        if (familie->second)
            gemeldet.insert(e->name);
    }
    return gemeldet;
}

// The search of a start, joined at the latest when the program ends.
struct Suche {
    std::thread faden;
    std::set<std::string> gemeldet;
    bool fertig = false;
    ~Suche()
    {
        if (faden.joinable())
            faden.join();
    }
};

Suche& DieSuche()
{
    static Suche suche;
    return suche;
}

} // namespace

void StarteSchriftsuche()
{
    Suche& suche = DieSuche();
    if (suche.faden.joinable() || suche.fertig)
        return;
    try {
        suche.faden = std::thread([&suche] { suche.gemeldet = MeldeErsatznamen(); });
    } catch (const std::system_error&) {
        // No thread to be had: InstalliereSchriften searches itself.
    }
}

void InstalliereSchriften()
{
    Suche& suche = DieSuche();
    if (suche.fertig)
        return;
    suche.fertig = true;
    // Qt reads fontconfig's list once, at the first text it measures: names
    // told before QApplication was made are in it for sure. Where they are not,
    // or may have come too late, the substitutes choose the same fonts, at the
    // cost of the search; they would also make Qt run that search for every
    // free family it loads, so they are left out where the names are known.
    const bool vorQt = suche.faden.joinable();
    if (vorQt)
        suche.faden.join();
    else
        suche.gemeldet = MeldeErsatznamen();
    for (const Ersatz& e : C_ERSATZ) {
        if (!vorQt || suche.gemeldet.count(e.name) == 0)
            QFont::insertSubstitution(QString::fromLatin1(e.name), QString::fromLatin1(e.ersatz));
    }
}
