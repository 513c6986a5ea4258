// The member list of a class: its numbers paged 20 lines at a time, and for any number the
// divisor pairs and the prime factorisation, with the history of the class's members
// looked up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "divisorclasses/session.h"

namespace divisorclasses {

// The history of factorisations shown for the members of the listed class.
constexpr size_t kFactorHistoryRoom = 9;
constexpr int kFactorPanelMinWidth = 25;
struct FactorHistory {
  std::vector<int32_t> numbers;  // newest first
  int width = kFactorPanelMinWidth;

  // n moves to or is put at the front; beyond 9 numbers the oldest is dropped. The panel
  // widens for n's factorisation and never narrows.
  void Add(int32_t n);
};

// The width of a factorisation panel for n: 8 per prime factor and 13, at least 25.
int FactorPanelWidth(int32_t n);

// Lists count members of class c (count at most 7700) until Esc.
void ClassMemberList(const Session& session, int c, int32_t count);

// Room for the lines of count members, taken before they are collected; nothing when the
// memory cannot be had.
std::optional<std::vector<std::string>> TakeMemberLines(int32_t count);
// Tests cap the lines that can be taken to provoke the memory warning (0: no cap).
void SetMemberLineCapForTest(size_t lines);

// The panel of divisor pairs of n, with the messages when n lies outside the interval or
// the class c.
void DivisorPairsPanel(const Session& session, int c, int32_t n);
// The prime factorisation of n; members of class c join the history and the panel shows
// all of it.
void FactorPanel(int c, int32_t n, FactorHistory& history);

}  // namespace divisorclasses
