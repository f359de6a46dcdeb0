/*
 * Parses the embedded word list into themes on first use and copies names and entries from them
 * into the game state.
 */
#include "state/word_bank.h"

#include "state/settings_file.h"
#include "state/theme_draw.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace state {
namespace {

struct Theme {
    QString name;
    QStringList entries{};
};

std::vector<Theme> readThemes()
{
    QFile file(":/word_bank.txt");
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    std::vector<Theme> themes;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        // A line "[Name]" opens a theme called "Name", and the entries after it go to that theme.
        // A heading must come before the first entry, because back() needs a theme to exist.
        if (line.startsWith('['))
            themes.push_back({line.mid(1).chopped(1)});
        else if (!line.startsWith('#'))
            themes.back().entries += line;
    }
    return themes;
}

const Theme& themeAt(int position)
{
    static const std::vector<Theme> themes = readThemes();
    return themes.at(position - 1);
}

} // namespace

void ConfAzar(GameState& state)
{
    state.RangoFrases = 2 * entriesPerTheme;
    state.RangoTemas = 2 * themeCount;
    state.TotalTemas = state.RangoTemas / 2;
}

void CargarTemas(GameState& state, SettingsFile& settings)
{
    state.NombreTema[0] = "????";
    for (int position = 1; position <= themeCount; ++position)
        state.NombreTema.at(position) = themeAt(position).name;
    settings.ConfSave();
}

void CargarFrases(GameState& state)
{
    // copy_n does no bounds check, so the theme needs at least entriesPerTheme entries and Palabra
    // as much room.
    if (const int position = themeNumber(state); position != 0)
        std::copy_n(themeAt(position).entries.begin(), entriesPerTheme, state.Palabra.begin());
}

} // namespace state
