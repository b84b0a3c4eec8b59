#pragma once

#include "console/common/protocol/ServerMessages.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace marivo {

// What the official entered, as the notice of what was not sent names it.
enum class TEntryKind { Score, Withdrawal, Times, Penalties, WorkingSheet, DoneSheet, Move };

// Waiting: not written yet, or held back until the server names its athlete.
enum class TEntryState { Waiting, Sent, Received };

// Whom an entry was made for: the athlete or team shown (none before the server named one), the
// event and discipline, and the role's code.
struct TEntryFor {
  std::optional<TAthletes> Athlete;
  std::string Event;
  std::string Discipline;
  std::string Role;
};

// The same athlete or team: start order, club and names (the panel flag does not name anyone).
bool SameAthletes(const TAthletes& a, const TAthletes& b);
bool SameFor(const TEntryFor& a, const TEntryFor& b);

// One frame that carries the official's entry.
struct TOutboxEntry {
  int Id;
  TEntryKind Kind;
  std::string Code;
  std::string Payload;
  TEntryFor For;
  TEntryState State = TEntryState::Waiting;
};

// Every entry on its way to the server, in the order the official made them: what waits to go,
// what went, and what the server received.
class TOutbox {
public:
  // A new entry, waiting to go; the received entries of its kind have done their part.
  const TOutboxEntry& Add(TEntryKind kind, std::string code, std::string payload, TEntryFor made);
  // Nullptr when the entry is gone.
  const TOutboxEntry* Find(int id) const;
  // The entry went out, again or for the first time; a routine move gets no receipt and is done.
  void MarkSent(int id);
  // Receipts come in the order the frames went out, one for each, also for an entry sent twice.
  // The entry this one is for; nullptr when nothing waits for a receipt or its entry is gone.
  const TOutboxEntry* MarkReceived();
  // A new connection brings no receipt for what went out on the last one.
  void ForgetUnreceived();
  bool HasWaiting() const;
  // The waiting entries, in their order.
  std::vector<TOutboxEntry> Waiting() const;
  // The waiting entries, taken out.
  std::vector<TOutboxEntry> TakeWaiting();
  void Remove(int id);

private:
  std::vector<TOutboxEntry> Entries_;
  // The entry of each frame that went out and has had no receipt yet, oldest first.
  std::deque<int> Unreceipted_;
  int NextId_ = 1;
};

// What the entry holds and for whom, for example "times 1:23.4 0:00.0 0:00.0 for Team A".
std::string DescribeEntry(const TOutboxEntry& entry);

} // namespace marivo
