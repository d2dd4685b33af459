// How the stand-ins make their procedures known to the lookup callback.
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/Global.h"
#include "standins/binder/Registry.h"
#include "tessaryui/core/interface.h"
#include "tessaryui/core/status_codes.h"
#include "tessaryui/core/types.h"

namespace standins {

template <class Result, class... Arguments>
using Proc = Result (*)(Arguments...);

ostrel::q::QCStatus* NewFailure(ostrel::q::QStatusCode code);
ostrel::q::QCStatus* NewFailure(int32_t code, int32_t generator_code);

// What a procedure answers when it fails: a status with the code, or else an empty result.
template <class Result>
Result Failure([[maybe_unused]] ostrel::q::QStatusCode code) {
  if constexpr (std::is_same_v<Result, ostrel::q::QCStatus*>) {
    return NewFailure(code);
  } else {
    return Result();
  }
}

template <class Result>
Result Failure([[maybe_unused]] const InjectedFailure& failure) {
  if constexpr (std::is_same_v<Result, ostrel::q::QCStatus*>) {
    return NewFailure(failure.code, failure.generator_code);
  } else {
    return Result();
  }
}

// Stands between a client and one procedure, so that tests can watch its calls and make them fail.
// Gates are the core's own: hidden, the loader need not look up each one's procedure and name.
template <auto Slot>
struct [[gnu::visibility("hidden")]] Gate;

template <class Interface, class Result, class... Arguments,
          Proc<Result, Arguments...> Interface::*Slot>
struct [[gnu::visibility("hidden")]] Gate<Slot> {
  struct Wiring {
    Proc<Result, Arguments...> proc = nullptr;
    const char* name = nullptr;
  };
  static Wiring& Wired() { return platform::Global<Wiring, platform::kKeptForEver>(); }

  static Result Enter(Arguments... arguments) {
    constexpr bool kCanFail = std::is_pointer_v<Result> || std::is_same_v<Result, bool>;
    if (const std::optional<InjectedFailure> failure =
            AdmitCall(Interface::kInfo.name, Wired().name, kCanFail)) {
      if (failure->throws) ThrowForCall(Interface::kInfo.name, Wired().name);
      return Failure<Result>(*failure);
    }
    return Wired().proc(arguments...);
  }
};

enum class Watched { kNo, kYes };

template <class Interface>
struct AddressCollector {
  template <auto Slot>
  void Visit() {
    const auto proc = procs.*Slot;
    if constexpr (std::is_same_v<decltype(proc), Uncalled* const>) {
      addresses.push_back(reinterpret_cast<void*>(ReportUncalledProc));
    } else {
      Gate<Slot>::Wired().proc = proc;
      Gate<Slot>::Wired().name = Interface::kProcs[addresses.size()].name;
      addresses.push_back(
          reinterpret_cast<void*>(proc && watched == Watched::kYes ? Gate<Slot>::Enter : proc));
    }
  }

  const Interface& procs;
  Watched watched;
  std::vector<void*> addresses;
};

// Offers the procedures. One that the framework calls and that is left null is not found.
template <class Interface>
void Offer(const Interface& procs, Watched watched = Watched::kYes) {
  AddressCollector<Interface> collector{procs, watched, {}};
  Interface::ForEachSlot(collector);
  AddInterface(Interface::kInfo, std::move(collector.addresses));
}

template <class Interface, class KnowsNone>
struct UnsetFiller {
  template <auto Slot>
  void Visit() {
    if (!(procs.*Slot)) procs.*Slot = knows_none;
  }

  Interface& procs;
  KnowsNone knows_none;
};

// Leaves every procedure that is still null answering as for a thing that the core lacks.
template <class Interface, class KnowsNone>
void FillUnset(Interface& procs, KnowsNone knows_none) {
  UnsetFiller<Interface, KnowsNone> filler{procs, knows_none};
  Interface::ForEachSlot(filler);
}

// Each part of the stand-ins offers its interfaces when the first procedure is looked up.
void OfferBinder();
void OfferGenericObjects();
void OfferReplicaManager();
void OfferObjects();
void OfferValues();
void OfferStatuses();
void OfferLocations();
void OfferNotifications();
void OfferSession();
void OfferWorkspaces();
void OfferNodes();
void OfferPlaces();

}  // namespace standins
