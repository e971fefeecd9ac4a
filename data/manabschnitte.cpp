// Takes sections of a man page source into plain text, one line for each
// heading, term and paragraph, for the game to show what the page says:
//   manabschnitte PAGE OUT "SECTION" ...
// Each line of OUT is a kind, a tab and UTF-8 text. The kinds: "SH" a
// section's heading, "SS" a subheading, "TP" the term of a tagged paragraph,
// "IP" the paragraph under a term, "PP" a paragraph of its own. Sections come
// in the page's order. The page may use only the few requests and escapes
// the game's pages use: anything else stops the build, so that what the game
// shows can never quietly drop a part of the page.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Zeile {
    std::string art;
    std::string text;
};

// The groff escapes of the game's pages, as UTF-8.
const std::map<std::string, std::string> C_ZEICHEN = {
    {":a", "ä"}, {":o", "ö"}, {":u", "ü"}, {":A", "Ä"}, {":O", "Ö"}, {":U", "Ü"}, {"ss", "ß"},
    {"Bq", "„"}, {"lq", "“"}, {"rq", "”"}, {"oq", "‘"}, {"cq", "’"}, {"->", "→"},
    {"en", "–"}, {"em", "—"}, {"ti", "~"}, {"mu", "×"},
};

std::string Entschluessele(const std::string& roh, int zeilennummer)
{
    std::string aus;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] != '\\') {
            aus += roh[i];
            continue;
        }
        if (i + 1 >= roh.size())
            throw std::runtime_error("line " + std::to_string(zeilennummer) + ": a backslash at the end");
        const char c = roh[++i];
        if (c == '(' && i + 2 < roh.size()) {
            const std::string name = roh.substr(i + 1, 2);
            const auto gefunden = C_ZEICHEN.find(name);
            if (gefunden == C_ZEICHEN.end())
                throw std::runtime_error("line " + std::to_string(zeilennummer) + ": unknown character \\(" + name);
            aus += gefunden->second;
            i += 2;
        } else if (c == '-') {
            aus += '-';
        } else if (c == ' ' || c == '~') {
            aus += ' ';
        } else if (c == 'e' || c == '\\') {
            aus += '\\';
        } else if (c == '&') {
            // A zero-width mark: nothing to show.
        } else if (c == 'f' && i + 1 < roh.size()) {
            // A font change: the kind of line carries what matters of it.
            ++i;
        } else {
            throw std::runtime_error("line " + std::to_string(zeilennummer) + ": unknown escape \\" + std::string(1, c));
        }
    }
    return aus;
}

// The arguments of a request: words, or text in double quotes.
std::vector<std::string> Argumente(const std::string& rest)
{
    std::vector<std::string> argumente;
    std::size_t i = 0;
    while (i < rest.size()) {
        while (i < rest.size() && rest[i] == ' ')
            ++i;
        if (i >= rest.size())
            break;
        std::string arg;
        if (rest[i] == '"') {
            ++i;
            while (i < rest.size() && rest[i] != '"')
                arg += rest[i++];
            ++i;
        } else {
            // An escaped blank belongs to the word.
            while (i < rest.size() && rest[i] != ' ') {
                if (rest[i] == '\\' && i + 1 < rest.size()) {
                    arg += rest[i];
                    ++i;
                }
                arg += rest[i++];
            }
        }
        argumente.push_back(arg);
    }
    return argumente;
}

class Leser {
public:
    explicit Leser(std::set<std::string> abschnitte)
        : m_abschnitte(std::move(abschnitte))
    {
    }

    void Lies(std::istream& seite)
    {
        std::string zeile;
        int nummer = 0;
        while (std::getline(seite, zeile)) {
            ++nummer;
            if (zeile.rfind(".\\\"", 0) == 0 || zeile.rfind("'\\\"", 0) == 0)
                continue;
            if (!zeile.empty() && zeile[0] == '.')
                Anfrage(zeile, nummer);
            else
                Text(Entschluessele(zeile, nummer));
        }
        Schliesse();
        for (const std::string& fehlt : m_abschnitte)
            if (!m_gesehen.count(fehlt))
                throw std::runtime_error("no section " + fehlt);
    }

    const std::vector<Zeile>& Zeilen() const { return m_zeilen; }

private:
    void Anfrage(const std::string& zeile, int nummer)
    {
        const std::size_t ende = zeile.find(' ');
        const std::string name = zeile.substr(1, ende == std::string::npos ? std::string::npos : ende - 1);
        const std::string rest = ende == std::string::npos ? std::string() : zeile.substr(ende + 1);
        if (name == "TH" || name == "nh" || name == "hy" || name == "ad" || name == "na")
            return;
        if (name == "SH" || name == "SS") {
            Schliesse();
            std::string titel;
            for (const std::string& teil : Argumente(rest))
                titel += (titel.empty() ? "" : " ") + teil;
            titel = Entschluessele(titel, nummer);
            if (name == "SH") {
                m_drin = m_abschnitte.count(titel) > 0;
                if (m_drin)
                    m_gesehen.insert(titel);
            }
            if (m_drin)
                m_zeilen.push_back({name, titel});
            m_art = "PP";
            return;
        }
        if (name == "TP") {
            Schliesse();
            m_term = true;
            return;
        }
        if (name == "PP" || name == "P" || name == "LP") {
            Schliesse();
            m_art = "PP";
            return;
        }
        // Font requests: .B and .I join their words with blanks, the
        // alternating ones (.BR, .IR, ...) without.
        static const std::set<std::string> C_SCHRIFT = {"B", "I", "R"};
        static const std::set<std::string> C_WECHSEL = {"BR", "RB", "IR", "RI", "BI", "IB"};
        const std::vector<std::string> argumente = Argumente(rest);
        std::string text;
        if (C_SCHRIFT.count(name)) {
            for (const std::string& teil : argumente)
                text += (text.empty() ? "" : " ") + teil;
        } else if (C_WECHSEL.count(name)) {
            for (const std::string& teil : argumente)
                text += teil;
        } else {
            throw std::runtime_error("line " + std::to_string(nummer) + ": unknown request ." + name);
        }
        Text(Entschluessele(text, nummer));
    }

    void Text(const std::string& text)
    {
        if (!m_drin)
            return;
        if (m_term) {
            // The first line after .TP is the term; the paragraph follows it.
            m_zeilen.push_back({"TP", text});
            m_term = false;
            m_art = "IP";
            return;
        }
        m_absatz += (m_absatz.empty() ? "" : " ") + text;
    }

    void Schliesse()
    {
        if (m_drin && !m_absatz.empty())
            m_zeilen.push_back({m_art, m_absatz});
        m_absatz.clear();
        m_term = false;
    }

    std::set<std::string> m_abschnitte;
    std::set<std::string> m_gesehen;
    std::vector<Zeile> m_zeilen;
    std::string m_absatz;
    std::string m_art = "PP";
    bool m_drin = false;
    bool m_term = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: manabschnitte PAGE OUT SECTION...\n");
        return 2;
    }
    try {
        std::ifstream seite(argv[1]);
        if (!seite)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        Leser leser(std::set<std::string>(argv + 3, argv + argc));
        leser.Lies(seite);
        std::ostringstream text;
        for (const Zeile& z : leser.Zeilen())
            text << z.art << '\t' << z.text << '\n';
        std::ofstream aus(argv[2], std::ios::binary);
        aus << text.str();
        if (!aus.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "manabschnitte: %s: %s\n", argv[1], fehler.what());
        return 1;
    }
    return 0;
}
