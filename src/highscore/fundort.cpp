// Which file is the player's list: "score.dat" itself, or where the player's
// own links (or root's) lead, found along the path with every link judged.
#include "ablage_intern.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ablage {
namespace {

// A link is the player's when the player or root made it: root's link is an
// administrator's shared list. Another user's link may lead to the player's
// own private files, so it is never read, written or created through, and
// neither is anything behind it: a folder link on the way counts as much as
// "score.dat" itself.
bool IstLinkDesSpielersOderVonRoot(const struct stat& link)
{
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

// A link's target as the link itself holds it, read on the descriptor of the
// link that was checked, so that a link swapped in between is never followed.
bool LiesLinkziel(int link, std::string& ziel)
{
    char puffer[PATH_MAX];
    const ssize_t n = ::readlinkat(link, "", puffer, sizeof puffer);
    if (n <= 0 || n >= ssize_t(sizeof puffer))
        return false;
    ziel.assign(puffer, std::size_t(n));
    return true;
}

constexpr int C_LINKKETTE = 8;   // links of the player's that lead on to further ones

// The regular file name in ordner, opened once more for reading and writing,
// as long as it is still the entry that was checked.
Fund OeffneGepruefteDatei(int ordner, const std::string& name, const struct stat& geprueft, int& fd)
{
    fd = ::openat(ordner, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ELOOP || errno == ENOENT ? Fund::Geaendert : Fund::NichtLesbar;
    struct stat offen {};
    if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) && KennungVon(offen) == KennungVon(geprueft))
        return Fund::Datei;
    ::close(fd);
    fd = -1;
    return Fund::Geaendert;
}

// The names of a path, in order; empty ones and "." left out.
std::vector<std::string> Teile(const std::string& pfad)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        const std::size_t ende = std::min(pfad.find('/', anfang), pfad.size());
        std::string teil = pfad.substr(anfang, ende - anfang);
        if (!teil.empty() && teil != ".")
            teile.push_back(std::move(teil));
        anfang = ende + 1;
    }
    return teile;
}

// A folder held open while the path is walked.
class Ordner {
public:
    explicit Ordner(int fd)
        : m_fd(fd)
    {
    }
    ~Ordner()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    int Fd() const { return m_fd; }
    void Wechsle(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int Abgeben() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

// Walks the path name by name from the working folder, each opened without
// following a link: a link is looked at where it stands, and followed only
// when it is the player's or root's; folders are entered as they were
// checked, so that no link swapped in between is followed either.
void FindeListe(Liste& l)
{
    Ordner ordner(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (ordner.Fd() < 0)
        return;   // stays KeineDatei
    std::vector<std::string> rest{HighscoreDatei};   // the names still to go, the next one last
    int links = 0;
    bool erster = true;
    while (!rest.empty()) {
        const std::string name = std::move(rest.back());
        rest.pop_back();
        const int eintrag = ::openat(ordner.Fd(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (eintrag < 0) {
            if (errno == ENOENT && rest.empty()) {
                l.fund = erster ? Fund::Fehlt : Fund::LinkInsLeere;
                l.ordner = ordner.Abgeben();
                l.name = name;
            }
            return;   // otherwise stays KeineDatei
        }
        Ordner offen(eintrag);
        struct stat st {};
        if (::fstat(eintrag, &st) != 0)
            return;
        if (erster)
            l.eintrag = KennungVon(st);
        erster = false;
        if (S_ISLNK(st.st_mode)) {
            if (!IstLinkDesSpielersOderVonRoot(st)) {
                l.fund = Fund::FremderLink;
                return;
            }
            std::string ziel;
            if (++links > C_LINKKETTE || !LiesLinkziel(eintrag, ziel))
                return;   // too long a chain, or a loop
            // An absolute target starts at the root, a relative one in the link's folder.
            if (ziel[0] == '/')
                ordner.Wechsle(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            const std::vector<std::string> teile = Teile(ziel);
            rest.insert(rest.end(), teile.rbegin(), teile.rend());
            l.ueberLink = true;
            if (ordner.Fd() < 0 || (rest.empty() && teile.empty()))
                return;   // a link to a folder itself
            continue;
        }
        if (!rest.empty()) {
            if (!S_ISDIR(st.st_mode))
                return;
            ordner.Wechsle(offen.Abgeben());
            continue;
        }
        l.fund = S_ISREG(st.st_mode) ? OeffneGepruefteDatei(ordner.Fd(), name, st, l.fd) : Fund::KeineDatei;
        return;
    }
    // The path ended in a folder ("score.dat" links to "." or ".."): no file.
}

namespace {

Lesen AlsLesen(Fund fund)
{
    switch (fund) {
    case Fund::FremderLink:
        return Lesen::FremderLink;
    case Fund::Fehlt:
    case Fund::LinkInsLeere:
        return Lesen::Fehlt;
    case Fund::NichtLesbar:
        return Lesen::NichtLesbar;
    default:
        return Lesen::KeineDatei;
    }
}

} // namespace

Lesen LiesListeEinmal(THighscore& hs, Fund& fund)
{
    std::memset(&hs, 0, sizeof(THighscore));
    Liste l;
    FindeListe(l);
    fund = l.fund;
    if (l.fund != Fund::Datei)
        return AlsLesen(l.fund);
    switch (LiesListeVon(l.fd, hs)) {
    case Inhalt::Gueltig:
        return Lesen::Gelesen;
    case Inhalt::Beschaedigt:
        return Lesen::FalschePruefsumme;
    case Inhalt::Lesefehler:
        break;
    }
    return Lesen::Lesefehler;
}

} // namespace ablage
