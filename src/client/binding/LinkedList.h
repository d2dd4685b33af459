#pragma once

#include <cstdint>

namespace QEF_T_NMT {

template <class Element>
class double_linked_list_element;

// A list whose elements carry their own links. It owns nothing, allocates nothing, and needs no
// constructor to run, so static objects may join one while the library loads.
template <class Element>
class LinkedList {
 public:
  Element* GetHead() const { return static_cast<Element*>(head_); }
  int32_t GetCount() const { return count_; }

  // The element must not be in a list.
  void InsertAtHead(Element& element) { InsertAfter(nullptr, element); }
  void InsertAtTail(Element& element) {
    Link* last = head_;
    while (last && last->next_) last = last->next_;
    InsertAfter(last, element);
  }

 private:
  using Link = double_linked_list_element<Element>;
  friend Link;

  Link*& LinkAfter(Link* previous) { return previous ? previous->next_ : head_; }

  void InsertAfter(Link* previous, Link& link) {
    link.list_ = this;
    link.previous_ = previous;
    link.next_ = LinkAfter(previous);
    if (link.next_) link.next_->previous_ = &link;
    LinkAfter(previous) = &link;
    ++count_;
  }

  void Remove(Link& link) {
    if (link.next_) link.next_->previous_ = link.previous_;
    LinkAfter(link.previous_) = link.next_;
    --count_;
  }

  Link* head_ = nullptr;
  int32_t count_ = 0;
};

// The base of a list's elements. An element leaves its list when it is destroyed.
template <class Element>
class double_linked_list_element {
 public:
  double_linked_list_element() = default;
  double_linked_list_element(const double_linked_list_element&) = delete;
  double_linked_list_element& operator=(const double_linked_list_element&) = delete;
  virtual ~double_linked_list_element() {
    if (list_) list_->Remove(*this);
  }

  Element* GetNext() const { return static_cast<Element*>(next_); }

 private:
  friend LinkedList<Element>;

  double_linked_list_element* next_ = nullptr;
  double_linked_list_element* previous_ = nullptr;
  LinkedList<Element>* list_ = nullptr;
};

}  // namespace QEF_T_NMT
