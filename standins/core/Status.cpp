/*
 * Answers the calls that clients make on statuses and makes the failures that the core reports.
 * OfferStatuses offers two tables of functions: one to read and assign statuses, one to raise them
 * and put them together. Their entries lead to the methods of Status or to small functions that
 * also settle what a missing status answers.
 */
#include "standins/core/Status.h"

#include <algorithm>

#include "standins/core/Values.h"
#include "tessaryui/core/provider_interfaces.h"
#include "tessaryui/core/value_interfaces.h"

namespace standins {
namespace {

constexpr std::u16string_view kCoreGenerator = u"Tessary";

// No status at all counts as an error, so that a client never takes it for success.
template <auto Field, int32_t kWithoutStatus>
int32_t FieldOr(QCStatus* handle) {
  const Status* status = As<Status>(handle);
  return status ? status->*Field : kWithoutStatus;
}

QStatusInterface StatusProcs() {
  QStatusInterface procs;
  procs.New = NewSuccess;
  procs.Assign = kMember<&Status::Assign>;
  procs.GetSeverity = FieldOr<&Status::severity, kQSeverityError>;
  procs.GetStatusCode = FieldOr<&Status::code, kQStatusCodeNonSpecific>;
  procs.GetGeneratorCode = FieldOr<&Status::generator_code, kQStatusCodeNonSpecific>;
  procs.GetStatusGenerator = kMember<&Status::generator>;
  procs.GetStatusText = kMember<&Status::text>;
  procs.IsSuccess = kMember<&Status::IsSuccess>;
  // The code outranks the severity: with kQStatusCodeSuccess a status is no error even at
  // kQSeverityError, and a failing code below that severity is neither a success nor an error.
  procs.IsError = [](QCStatus* handle) {
    const Status* status = As<Status>(handle);
    return !status || (!status->IsSuccess() && status->severity >= kQSeverityError);
  };
  procs.IsMultiStatus = kMember<&Status::IsMultiStatus>;
  procs.CheckStatusByGenerator = kMember<&Status::CheckStatusByGenerator>;
  procs.GetMultiStatus = kMember<&Status::GetMultiStatus>;
  procs.GetAttachedObject = kMember<&Status::GetAttachedObject>;
  procs.GetStatusForObject = kMember<&Status::GetStatusForObject>;
  return procs;
}

QInternalInterface InternalProcs() {
  QInternalInterface procs;
  procs.StatusNew = [](auto... fields) {
    auto* status = new Status;
    status->Raise(fields...);
    return HandleOf(status);
  };
  procs.RaiseStatus = kMember<&Status::Raise>;
  procs.StatusAttachObject = kMember<&Status::AttachObject>;
  procs.StatusAddSubStatus = kMember<&Status::AddSubStatus>;
  return procs;
}

}  // namespace

bool Status::CheckStatusByGenerator(QCString* other_generator, int32_t other_code) const {
  return generator == TextOf(other_generator) && generator_code == other_code;
}

// False means that filling failed, or that there are no items and the code is not
// kQErrorCodeMultiStatus either.
bool Status::GetMultiStatus(QCContainer* statuses) const {
  return Fill(statuses, items) && IsMultiStatus();
}

// Only the direct items are searched, not the items of items, and the first match wins.
QCStatus* Status::GetStatusForObject(QCBase* handle) const {
  const Object* object = As<Object>(handle);
  for (Status* item : items) {
    if (object && item->subject && item->subject->Equals(*object)) return HandleOf(item);
  }
  return nullptr;
}

// A null handle turns this status into a non-specific failure. The reference in source keeps an
// item alive while the assignment replaces the list that held it.
void Status::Assign(QCStatus* other) {
  // The other may be one of this status's own items.
  const Ref<Status> source(As<Status>(other ? other : NewFailure(kQStatusCodeNonSpecific)));
  *this = *source;
}

// The items and the attached object stay, so a status with items is still a multi-status
// afterwards.
void Status::Raise(int32_t new_severity, QCString* new_generator, int32_t new_code,
                   int32_t new_generator_code, QCString* new_text, QCString*) {
  severity = new_severity;
  generator = TextOf(new_generator);
  code = new_code;
  generator_code = new_generator_code;
  text = TextOf(new_text);
}

// Stores a copy, so later changes to the given status do not show here. The severity only ever
// rises. A successful item leaves the codes alone, while a failing one turns both into
// kQErrorCodeMultiStatus, so the item's own code is found only in the items.
QCStatus* Status::AddSubStatus(QCStatus* handle) {
  if (const Status* item = As<Status>(handle)) {
    items.emplace_back(new Status(*item));
    severity = std::max(severity, item->severity);
    if (!item->IsSuccess()) code = generator_code = kQErrorCodeMultiStatus;
  }
  return HandleOf(this);
}

QCStatus* NewFailure(QStatusCode code) { return NewFailure(code, code); }

QCStatus* FailureOf(int32_t code) { return NewFailure(static_cast<QStatusCode>(code)); }

QCStatus* NewFailure(int32_t code, int32_t generator_code) {
  auto* status = new Status;
  status->severity = kQSeverityError;
  status->code = code;
  status->generator_code = generator_code;
  status->generator = kCoreGenerator;
  return HandleOf(status);
}

void OfferStatuses() {
  Offer(StatusProcs());
  Offer(InternalProcs());
}

}  // namespace standins
