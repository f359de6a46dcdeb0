/*
 * Checks the built-in phrases and the draw from them. CargarFrases fills Palabra with the entries
 * of the theme in NumeroTema; selectTheme sets that theme, and drawPhrase takes an entry from it,
 * or from a random theme when it is 0. The seeds are fixed, so the counts repeat from run to run.
 */
#include "state/phrase.h"
#include "state/theme_draw.h"
#include "state/word_bank.h"
#include "support/printing.h"

#include <QRegularExpression>

#include <map>
#include <set>

namespace state {
namespace {

QStringList allEntries()
{
    GameState state;
    QStringList entries;
    for (int theme = 1; theme <= themeCount; ++theme) {
        state.NumeroTema = theme;
        CargarFrases(state);
        entries += QStringList(state.Palabra.begin(), state.Palabra.end());
    }
    return entries;
}

TEST(WordBank, EveryEntryCanBePlayedAndBreaksWhereARowEnds)
{
    const QStringList entries = allEntries();
    // The set drops repeated entries; the filter on the next line does not.
    EXPECT_EQ(QSet(entries.begin(), entries.end()).size(), 496);
    EXPECT_EQ(entries.filter("  ").size(), 51);
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_TRUE(fitsTheKeys(entry) && entry == entry.trimmed());
        EXPECT_TRUE(entry.size() >= 3 && entry.size() <= cellCount);
        // Two or more blanks pad out a row. capturedEnd() is the position of the next word counted
        // from zero, so a multiple of the row length puts that word in the first cell of a row.
        for (const auto& run : QRegularExpression("  +").globalMatch(entry))
            EXPECT_EQ(run.capturedEnd() % cellsPerRow, 0);
    }
}

TEST(Draw, TheRandomThemeGivesEveryThemeAlike)
{
    GameState state;
    Random random(1);
    selectTheme(state, 0);
    std::map<int, int> draws;
    for (int round = 0; round < 10000; ++round) {
        drawPhrase(state, random);
        ++draws[themeNumber(state)];
    }
    for (int theme = 1; theme <= themeCount; ++theme)
        EXPECT_NEAR(draws[theme], 400, 80) << theme;
}

TEST(Draw, GivesEveryEntryButTheIndexPlayedLast)
{
    GameState state;
    Random random(1);
    selectTheme(state, 7);
    std::set<QString> drawn;
    for (int round = 0; round < 500; ++round)
        drawn.insert(drawPhrase(state, random));
    EXPECT_EQ(drawn.size(), 19U);
    // LA RUEDA is entry 0 of theme 7, and a fresh state counts index 0 as played last. Drawing
    // alone does not move that index, or this entry would turn up within 500 rounds.
    EXPECT_FALSE(drawn.contains("LA RUEDA"));
    EXPECT_TRUE(drawn.contains("EL            REFRIGERADOR"));
}

TEST(Draw, WhateverIsNoThemeNumberCountsAsTheRandomTheme)
{
    // ConfLoad keeps the old theme for texts such as "26" or "-3a"; here such values count as 0. A
    // whole number in range gives the same position as text or as a number.
    const std::pair<Value, int> cases[] = {
        {{}, 0},
        {QString("22"), 22},
        {7.0, 7},
        {QString("-3a"), 0},
        {-3, 0},
        {2.5, 0},
        {26, 0},
        {QString("1E999"), 0},
        {QString("nan"), 0},
    };
    for (const auto& [value, position] : cases) {
        GameState state;
        state.NumeroTema = value;
        EXPECT_EQ(themePosition(state), position) << value.text().toStdString();
    }
}

} // namespace
} // namespace state
