// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling a name with the pad's steps: a table of presses from a starting name and the name and
// place they leave.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "high/name_speller.h"
#include "high/score_record.h"

namespace {

using enum NameStep;

// One run of presses: start is the name, place and selected count before the first press, and name
// and place are what the presses must leave.
struct SpellCase {
    const char* label;
    SpelledName start;
    std::vector<NameStep> presses;
    std::u32string name;
    std::size_t place;
};

// Lets Google Test show the case's label when it reports a failing parameter.
void PrintTo(const SpellCase& c, std::ostream* os) {
    *os << c.label;
}

class SpellingAName : public ::testing::TestWithParam<SpellCase> {};

// Each press goes through spellName, which returns the next state from the last one, capped at
// maxNameLength characters; only the state after the last press is checked.
TEST_P(SpellingAName, LeavesTheNameAndThePlace) {
    const SpellCase& c = GetParam();
    SpelledName name = c.start;
    for (const NameStep step : c.presses) {
        name = spellName(name, step, maxNameLength);
    }
    // Compared with == and, on failure, printed by narrowing each character to char, which reads
    // right for the ASCII names expected here.
    EXPECT_TRUE(name.text == c.name) << "got \"" << std::string(name.text.begin(), name.text.end())
                                     << "\"";
    EXPECT_EQ(name.place, c.place);
    // selected counts one character while the place lies inside the name and none once it sits at
    // the end, e.g. Zoe with place 3 selects nothing.
    EXPECT_EQ(name.selected, c.place < c.name.size() ? 1u : 0u);  // the place is shown selected
}

// count copies of one step; count must not be negative.
std::vector<NameStep> times(int count, NameStep step) {
    return std::vector<NameStep>(static_cast<std::size_t>(count), step);
}

// The runs laid end to end in the order given, e.g. 26 forwards, one nextPlace, 23 backs.
std::vector<NameStep> joined(std::initializer_list<std::vector<NameStep>> runs) {
    std::vector<NameStep> presses;
    for (const auto& run : runs) {
        presses.insert(presses.end(), run.begin(), run.end());
    }
    return presses;
}

// The box as it opens: the offered name, all of it selected.
const SpelledName offered{U"Name", 0, 4};
// A name typed on the keyboard, the cursor at its end.
const SpelledName typed{U"Zo", 2, 0};

// Forward goes round A to Z, a to z, 0 to 9, space and back to A, and back walks the same ring the
// other way; a character off the ring steps forward to A and back to space. Once nextPlace has
// moved the place past the last character, the next forward adds an A there and the next back a
// space, while remove there does nothing. In the last case, two previousPlace presses from the end
// of AZoe select the o, remove takes it leaving AZe with the e at place 2, and back turns the e
// into d.
INSTANTIATE_TEST_SUITE_P(
    Presses, SpellingAName,
    ::testing::Values(
        SpellCase{"FirstForwardReplacesTheOfferedNameWithA", offered, {forward}, U"A", 0},
        SpellCase{"FirstBackReplacesTheOfferedNameWithA", offered, {back}, U"A", 0},
        SpellCase{"ForwardStepsThroughTheAlphabet", offered, {forward, forward, forward}, U"C", 0},
        SpellCase{"BackFromAWrapsToSpace", offered, {forward, back}, U" ", 0},
        SpellCase{"BackTwiceFromAIsNine", offered, {forward, back, back}, U"9", 0},
        SpellCase{"ForwardFromZIsSmallA", {U"Z", 0, 1}, {forward}, U"a", 0},
        SpellCase{"ForwardFromSmallZIsZero", {U"z", 0, 1}, {forward}, U"0", 0},
        SpellCase{"ForwardFromNineIsSpace", {U"9", 0, 1}, {forward}, U" ", 0},
        SpellCase{"ForwardFromSpaceWrapsToA", {U" ", 0, 1}, {forward}, U"A", 0},
        SpellCase{"BackFromSmallAIsZ", {U"a", 0, 1}, {back}, U"Z", 0},
        SpellCase{"OutsideTheAlphabetForwardIsA", {U"\u00e9", 0, 1}, {forward}, U"A", 0},
        SpellCase{"OutsideTheAlphabetBackIsSpace", {U"-", 0, 1}, {back}, U" ", 0},
        SpellCase{"NextPlaceAtTheEndAddsOnForward", offered, {forward, nextPlace, forward},
                  U"AA", 1},
        SpellCase{"NextPlaceAtTheEndAddsSpaceOnBack", offered, {forward, nextPlace, back},
                  U"A ", 1},
        SpellCase{"SpellsZoe", offered,
                  joined({times(26, forward), {nextPlace}, times(23, back), {nextPlace},
                          times(31, forward)}),
                  U"Zoe", 2},
        SpellCase{"SevenCharactersAtMost", {U"ABCDEFG", 6, 1},
                  {nextPlace, forward, back, nextPlace}, U"ABCDEFG", 7},
        SpellCase{"NextPlaceStopsAtTheEnd", {U"AB", 0, 1}, {nextPlace, nextPlace, nextPlace},
                  U"AB", 2},
        SpellCase{"PreviousPlaceAtTheStartStays", {U"AB", 1, 1},
                  {previousPlace, previousPlace, forward}, U"BB", 0},
        SpellCase{"RemoveTakesTheCharacterAtThePlace", {U"Zoe", 1, 1}, {remove}, U"Ze", 1},
        SpellCase{"RemoveOfTheLastLeavesTheEnd", {U"Zoe", 2, 1}, {remove}, U"Zo", 2},
        SpellCase{"RemoveAtTheEndDoesNothing", {U"Zoe", 3, 0}, {remove}, U"Zoe", 3},
        SpellCase{"RemoveEverything", {U"Zo", 0, 1}, {remove, remove, remove}, U"", 0},
        SpellCase{"TypedThenSpelledAtTheEnd", typed, {forward, forward}, U"ZoB", 2},
        SpellCase{"TypedThenSpelledInside", typed, {previousPlace, forward}, U"Zp", 1},
        SpellCase{"SpelledThenTypedThenSpelled", {U"AZoe", 4, 0},
                  {previousPlace, previousPlace, remove, back}, U"AZd", 2}),
    [](const ::testing::TestParamInfo<SpellCase>& info) { return std::string(info.param.label); });

}  // namespace
