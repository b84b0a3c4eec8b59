/*
 * Keeps the official's entries in the order they were made, each with a state, plus a queue of
 * entry ids for frames sent and not yet receipted. Add appends a waiting entry, and MarkSent turns
 * Waiting into Sent and queues the id. MarkReceived pops the oldest id and marks its entry
 * Received. ForgetUnreceived empties the queue and drops Sent entries. DescribeEntry and its
 * helpers build the text that names an entry.
 */
#include "console/common/Outbox.h"

#include "platform/rtl/TextUtils.h"

#include <algorithm>
#include <utility>

namespace marivo {

namespace {

// The empty string is reached only for a value outside the enum.
const char* KindName(TEntryKind kind) {
  switch (kind) {
  case TEntryKind::Score:
    return "score";
  case TEntryKind::Withdrawal:
    return "withdrawal";
  case TEntryKind::Times:
    return "times";
  case TEntryKind::Penalties:
    return "penalties";
  case TEntryKind::WorkingSheet:
    return "decisions (Working)";
  case TEntryKind::DoneSheet:
    return "decisions (Done)";
  case TEntryKind::Move:
    return "move";
  }
  return "";
}

// The values of a payload between its separators, one blank apart.
std::string PayloadValues(const std::string& payload) {
  std::string values;
  std::string value;
  // Any byte below a blank ends a value, and the appended '\x11' ends the last one. Values that
  // are only blanks are dropped, so "\x11 1:23.4\x12\x120:00.0" gives "1:23.4 0:00.0".
  for (char c : payload + '\x11') {
    if (static_cast<unsigned char>(c) >= ' ') {
      value += c;
      continue;
    }
    if (!Trim(value).empty())
      values += (values.empty() ? "" : " ") + Trim(value);
    value.clear();
  }
  return values;
}

// A template, so it returns a const or mutable iterator to match the vector it is given.
template <class TEntries> auto EntryWithId(TEntries& entries, int id) {
  return std::find_if(entries.begin(), entries.end(),
                      [id](const TOutboxEntry& entry) { return entry.Id == id; });
}

} // namespace

bool SameAthletes(const TAthletes& a, const TAthletes& b) {
  return a.StartOrder == b.StartOrder && a.Club == b.Club && a.Athletes == b.Athletes;
}

bool SameFor(const TEntryFor& a, const TEntryFor& b) {
  // Two entries without an athlete match, and one with an athlete never matches one without.
  const bool sameAthletes = a.Athlete && b.Athlete ? SameAthletes(*a.Athlete, *b.Athlete)
                                                   : a.Athlete.has_value() == b.Athlete.has_value();
  return sameAthletes && a.Event == b.Event && a.Discipline == b.Discipline && a.Role == b.Role;
}

const TOutboxEntry& TOutbox::Add(TEntryKind kind, std::string code, std::string payload,
                                 TEntryFor made) {
  // Only Received entries of this kind go. Waiting and Sent ones stay, so they can still be sent
  // or receipted.
  std::erase_if(Entries_, [kind](const TOutboxEntry& entry) {
    return entry.Kind == kind && entry.State == TEntryState::Received;
  });
  // Ids start at 1 and are never reused within one outbox. The returned reference points into the
  // vector and is invalid after the next Add or removal.
  return Entries_.emplace_back(
      TOutboxEntry{NextId_++, kind, std::move(code), std::move(payload), std::move(made)});
}

const TOutboxEntry* TOutbox::Find(int id) const {
  const auto found = EntryWithId(Entries_, id);
  return found == Entries_.end() ? nullptr : &*found;
}

void TOutbox::MarkSent(int id) {
  const auto entry = EntryWithId(Entries_, id);
  if (entry == Entries_.end())
    return;
  // A move is erased on sending and never queued, so no receipt is matched to it.
  if (entry->Kind == TEntryKind::Move) {
    Entries_.erase(entry);
    return;
  }
  // A Sent or Received entry keeps its state when it goes out again, but its id is queued once
  // more, so each frame expects its own receipt.
  if (entry->State == TEntryState::Waiting)
    entry->State = TEntryState::Sent;
  Unreceipted_.push_back(id);
}

const TOutboxEntry* TOutbox::MarkReceived() {
  if (Unreceipted_.empty())
    return nullptr;
  // The oldest id is popped even if its entry was removed, so later receipts still pair with their
  // own frames.
  const auto entry = EntryWithId(Entries_, Unreceipted_.front());
  Unreceipted_.pop_front();
  if (entry == Entries_.end())
    return nullptr;
  entry->State = TEntryState::Received;
  return &*entry;
}

void TOutbox::ForgetUnreceived() {
  // Received and Waiting entries survive, and only Sent ones, which can no longer be receipted,
  // are dropped.
  Unreceipted_.clear();
  std::erase_if(Entries_,
                [](const TOutboxEntry& entry) { return entry.State == TEntryState::Sent; });
}

bool TOutbox::HasWaiting() const {
  return std::any_of(Entries_.begin(), Entries_.end(),
                     [](const TOutboxEntry& entry) { return entry.State == TEntryState::Waiting; });
}

std::vector<TOutboxEntry> TOutbox::Waiting() const {
  std::vector<TOutboxEntry> waiting;
  std::copy_if(Entries_.begin(), Entries_.end(), std::back_inserter(waiting),
               [](const TOutboxEntry& entry) { return entry.State == TEntryState::Waiting; });
  return waiting;
}

std::vector<TOutboxEntry> TOutbox::TakeWaiting() {
  // The caller gets copies, and afterwards Find no longer returns those ids.
  std::vector<TOutboxEntry> waiting = Waiting();
  std::erase_if(Entries_,
                [](const TOutboxEntry& entry) { return entry.State == TEntryState::Waiting; });
  return waiting;
}

void TOutbox::Remove(int id) {
  std::erase_if(Entries_, [id](const TOutboxEntry& entry) { return entry.Id == id; });
}

std::string DescribeEntry(const TOutboxEntry& entry) {
  std::string text = KindName(entry.Kind);
  // A withdrawal or decision sheet is named by its kind alone.
  const bool valued = entry.Kind == TEntryKind::Score || entry.Kind == TEntryKind::Times ||
                      entry.Kind == TEntryKind::Penalties || entry.Kind == TEntryKind::Move;
  if (valued)
    text += " " + PayloadValues(entry.Payload);
  if (entry.For.Athlete) {
    const TAthletes& athlete = *entry.For.Athlete;
    const std::string club = Trim(athlete.Club);
    // The club is used when it has text after trimming; otherwise the names are. A club of " "
    // with athletes " Team A" gives "for Team A".
    text += " for " + (club.empty() ? Trim(athlete.Athletes) : club);
  }
  return text;
}

} // namespace marivo
