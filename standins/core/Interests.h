// Who listens to which nodes, and which nodes have changed since each listener last looked. A
// listener registers on a node under an interest code, whose kinds of change say what marks the
// node; a mark stays until the listener acknowledges it.
#pragma once

#include <cstdint>
#include <vector>

#include "standins/core/Object.h"

namespace standins {

class Node;
struct Container;

// The kinds of change that an interest code asks for.
enum ChangeKind : int32_t {
  kChangeChildren = 4,
  kChangeState = 8,
  kChangeChildState = 16,
};

// A code that no other interest holds, or kQNoInterest when all are taken.
int32_t AcquireInterestCode(int32_t changes);
// The code's registrations and marks go with it: whoever is lent it next starts without them.
void RelinquishInterestCode(int32_t interest);

void RegisterInterest(Node* node, void* listener, int32_t interest);
void UnregisterInterest(Node* node, void* listener, int32_t interest);
// The listeners of a node under a code, in the order in which they registered.
bool GetIndexedListener(Node* node, int32_t interest, int32_t index, void** listener);

// What has changed: the children of a container, or the state of a thing, which also marks its
// parent under kChangeChildState.
void NoteChildrenChanged(Node* container);
void NoteStateChanged(Node* thing);

bool IsMarked(int32_t interest, Node* node);
// The marked nodes under a code in the order in which they were marked.
Node* GetMarked(int32_t interest, int32_t index);
void ExploreMarked(int32_t interest, Container& nodes);
void Acknowledge(int32_t interest, Node* node);

// A node that goes away takes its registrations and marks with it.
void ForgetInterests(const Node* node);

}  // namespace standins
