/*
 * Runs events down stacks of handlers. Sending first collects the matching handlers of the target
 * and of those after it, then calls them in turn until one answers something other than
 * kEventNotHandledErr. A registry leads from tokens to installed handlers, so a token that has
 * been removed finds nothing. The stacks and the running calls share ownership of the handlers,
 * and a null target tells a running call to skip one that was removed meanwhile.
 */
#include <algorithm>
#include <unordered_map>

#include "platform/windows/EventData.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

struct Handler {
  bool ListensTo(EventTypeSpec type) const { return std::ranges::find(types, type) != types.end(); }

  EventHandlerRef token = nullptr;
  std::vector<EventTypeSpec> types;
  EventHandler function;
  EventTarget::State* target = nullptr;  // Null once the handler has been removed.
};
using Handlers = std::vector<std::shared_ptr<Handler>>;

// Holds plain pointers and owns nothing. A handler must leave it before its last shared owner lets
// go.
struct Registry {
  std::unordered_map<EventHandlerRef, Handler*> handlers;
};

struct StandardTargets {
  EventTarget application;
  EventTarget user_focus;
  EventTarget dispatcher;
};

Handler* FindHandler(EventHandlerRef token) {
  const auto& handlers = Global<Registry, kKeptForEver>().handlers;
  const auto found = handlers.find(token);
  return found == handlers.end() ? nullptr : found->second;
}

// Both steps matter: erasing the token stops later lookups, and clearing the target stops calls
// that have already collected the handler.
void Unregister(Handler& handler) {
  Global<Registry, kKeptForEver>().handlers.erase(handler.token);
  handler.target = nullptr;
}

}  // namespace

struct EventTarget::State {
  // The user focus target ignores its own parent and looks up the focused target at each walk. For
  // the others, a parent that is gone locks to null and ends the walk.
  std::shared_ptr<State> Next() const {
    if (this == GetUserFocusEventTarget()->state().get()) return internal::GetFocusedTargetState();
    return parent.lock();
  }

  Handlers handlers;  // The one installed last is at the end.
  std::weak_ptr<State> parent;
};

// The way of one event. It shares the handlers, so one that removes itself lives until it returns.
struct EventHandlerCall {
  EventHandlerCall(const EventTarget& target, EventTypeSpec type) {
    for (auto state = target.state(); state; state = state->Next()) {
      // Going backwards puts the newest handler first. The types are tested only here, so changing
      // them does not affect a call already under way.
      std::copy_if(state->handlers.rbegin(), state->handlers.rend(), std::back_inserter(handlers),
                   [type](const auto& handler) { return handler->ListensTo(type); });
    }
  }

  Handlers handlers;
  size_t next = 0;
};

EventTarget::EventTarget(EventTarget* parent) : state_(std::make_shared<State>()) {
  SetParent(parent);
}

EventTarget::~EventTarget() {
  // The local list keeps the handlers alive until each is unregistered, so whatever their
  // functions captured is destroyed after that at the earliest.
  const Handlers handlers = std::exchange(state_->handlers, {});
  for (const auto& handler : handlers) Unregister(*handler);
}

void EventTarget::SetParent(EventTarget* parent) {
  // The link is weak, so a child does not keep its parent's state alive.
  state_->parent = parent ? parent->state_ : nullptr;
}

EventTargetRef GetApplicationEventTarget() {
  return &Global<StandardTargets, kKeptForEver>().application;
}
EventTargetRef GetUserFocusEventTarget() {
  return &Global<StandardTargets, kKeptForEver>().user_focus;
}
EventTargetRef GetEventDispatcherTarget() {
  return &Global<StandardTargets, kKeptForEver>().dispatcher;
}

EventHandlerRef InstallEventHandler(EventTargetRef target, std::vector<EventTypeSpec> types,
                                    EventHandler handler) {
  if (!target || !handler) return nullptr;
  const auto token = NewToken<EventHandlerRef>();
  EventTarget::State& state = *target->state();
  state.handlers.push_back(
      std::make_shared<Handler>(Handler{token, std::move(types), std::move(handler), &state}));
  // The handler is allocated on its own, so this pointer stays good when the vector grows or
  // shifts.
  Global<Registry, kKeptForEver>().handlers[token] = state.handlers.back().get();
  return token;
}

void RemoveEventHandler(EventHandlerRef token) {
  Handler* handler = FindHandler(token);
  if (!handler) return;
  // A handler found by its token still has a target, since Unregister clears both together.
  Handlers& stack = handler->target->handlers;
  const auto place = std::ranges::find(stack, handler, &std::shared_ptr<Handler>::get);
  // This copy keeps the handler alive for Unregister after the stack has dropped it.
  const std::shared_ptr<Handler> removed = *place;
  stack.erase(place);
  Unregister(*removed);
}

OSStatus AddEventTypesToHandler(EventHandlerRef token, const std::vector<EventTypeSpec>& types) {
  Handler* handler = FindHandler(token);
  if (!handler) return kParamErr;
  for (const EventTypeSpec type : types) {
    // A type given twice, or already listened to, is stored once.
    if (!handler->ListensTo(type)) handler->types.push_back(type);
  }
  return kNoErr;
}

OSStatus RemoveEventTypesFromHandler(EventHandlerRef token,
                                     const std::vector<EventTypeSpec>& types) {
  Handler* handler = FindHandler(token);
  if (!handler) return kParamErr;
  for (const EventTypeSpec type : types) std::erase(handler->types, type);
  return kNoErr;
}

OSStatus CallNextEventHandler(EventHandlerCallRef call, EventRef event) {
  while (call && call->next < call->handlers.size()) {
    // The index moves on before the call, so a handler that calls CallNextEventHandler itself
    // resumes after its own place. With A, B and C, if A passes the event on and B and C decline,
    // next is 3. When A declines too, the outer loop ends without running them again.
    const Handler& handler = *call->handlers[call->next++];
    if (!handler.target) continue;
    const OSStatus status = handler.function(call, event);
    if (status != kEventNotHandledErr) return status;
  }
  return kEventNotHandledErr;
}

OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target) {
  if (!event || !target) return kParamErr;
  // A handler may release the event, so a reference is held until the sending is over.
  const OwnedEvent retained(RetainEvent(event));
  const bool is_dispatcher = target == GetEventDispatcherTarget();
  EventHandlerCall call(*target, event->type);
  const OSStatus status = CallNextEventHandler(&call, event);
  // Handlers on the dispatcher target come first; the event is dispatched only if they all
  // decline.
  return is_dispatcher && status == kEventNotHandledErr ? internal::DispatchEvent(event) : status;
}

OSStatus ProcessHICommand(const HICommand& command) {
  const OwnedEvent event = internal::NewEvent(kEventClassCommand, kEventCommandProcess);
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeHICommand, command);
  return SendEventToEventTarget(event.get(), GetUserFocusEventTarget());
}

bool internal::HasEventHandler(const EventTarget& target, EventTypeSpec type) {
  // Follows the same chain as sending does, so a handler on a parent counts too.
  return !EventHandlerCall(target, type).handlers.empty();
}

}  // namespace platform
