/*
 * Serves the text and file lists we offer to other programs over X selections, and fetches theirs.
 * Offer records the data and takes ownership; requests then arrive as events, which IsRequest
 * recognises and Serve answers through Answer and Encode. Data above kPieceSize goes out through
 * deliveries_, where each deletion of the property by the receiver calls for the next piece.
 * Reading runs the other way and waits for the owner: Read chooses the types, and Fetch allows
 * kPeerPatience for each step.
 */
#include "platform/display/x11/Selections.h"

#include <sstream>

#include "platform/display/Display.h"
#include "platform/system/FileURLs.h"
#include "platform/system/TextEncodings.h"
#include "platform/system/Unicode.h"

namespace platform::display::x11 {
namespace {

// Both the most that is answered in one property and the size of each piece beyond that. 300000
// bytes go out as 131072, 131072 and 37856 bytes, and then an empty piece.
constexpr size_t kPieceSize = 128 << 10;
// Checked before each piece, so the last one may pass it. Reaching it ends the fetch with nothing
// rather than with text cut short.
constexpr size_t kMaxFetchedSize = 256 << 20;
// A delivery that has not moved for this many seconds is given up.
constexpr double kAbandonedAfter = 60;

// The best first.
std::vector<xcb_atom_t> ListTextTypes(const Connection& connection) {
  // The order counts twice: ListTypes offers the types in it, and Read tries them in it.
  return {connection.atom(Atom::kUtf8String), connection.atom(Atom::kPlainTextUtf8),
          XCB_ATOM_STRING, connection.atom(Atom::kPlainText)};
}

bool Contains(const std::vector<xcb_atom_t>& types, xcb_atom_t type) {
  return std::ranges::find(types, type) != types.end();
}

std::string ToUriList(const std::vector<std::string>& paths) {
  std::string list;
  for (const std::string& path : paths) {
    // A path that has no URL is left out, and the others still go.
    if (const auto url = FileURLFromPath(path)) list += *url + "\r\n";
  }
  return list;
}

std::vector<std::string> FromUriList(const std::string& list) {
  std::vector<std::string> paths;
  std::istringstream lines(list);
  for (std::string line; std::getline(lines, line);) {
    // Lines that end in a bare line feed are accepted too.
    if (line.ends_with('\r')) line.pop_back();
    if (auto path = PathFromFileURL(line)) paths.push_back(std::move(*path));
  }
  return paths;
}

// Many programs put UTF-8 under the name of the older type, which stands for Latin-1.
std::string DecodeText(Property text) {
  // A closing NUL that was sent along is not part of the text; one is dropped at most.
  if (text.bytes.ends_with('\0')) text.bytes.pop_back();
  // Valid UTF-8 is kept whatever its type says. A lone byte E9 under the older type is not valid
  // UTF-8, so it goes on to be read as Latin-1 and becomes é.
  if (text.type != XCB_ATOM_STRING || IsValidUTF8(text.bytes)) return std::move(text.bytes);
  return UTF16ToUTF8(ConvertFromTextToUnicode(kTextEncodingISOLatin1, text.bytes).value_or(u""));
}

// Receives one answer. As it then disappears, an answer that is late cannot be taken for the next.
class Receiver {
 public:
  explicit Receiver(const Connection& connection)
      : xcb_(connection.get()), window_(connection.CreateHiddenWindow()) {}
  // A copy would destroy the same window a second time.
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  ~Receiver() { xcb_destroy_window(xcb_, window_); }

  xcb_window_t window() const { return window_; }

 private:
  xcb_connection_t* xcb_;
  xcb_window_t window_;
};

}  // namespace

xcb_timestamp_t Selections::Offer(Atom selection, TransferData data) {
  // A real server time is needed, not XCB_CURRENT_TIME, because Withdraw has to name the same
  // moment later and requestors may ask for it.
  const xcb_timestamp_t now = connection_.FetchTime();
  offers_[connection_.atom(selection)] = {std::move(data), now};
  xcb_set_selection_owner(connection_.get(), connection_.agent(), connection_.atom(selection), now);
  return now;
}

// With the time of the offer, this leaves a later owner alone.
void Selections::Withdraw(Atom selection) {
  // Taking the entry out also makes Answer refuse requests that are still on their way. Without an
  // offer nothing is sent.
  if (const auto offer = offers_.extract(connection_.atom(selection))) {
    xcb_set_selection_owner(connection_.get(), XCB_NONE, offer.key(), offer.mapped().since);
  }
}

bool Selections::Owns(Atom selection) const {
  const xcb_atom_t name = connection_.atom(selection);
  // An offer stays recorded when another program takes the selection, so the server is asked as
  // well.
  return offers_.contains(name) && connection_.GetSelectionOwner(name) == connection_.agent();
}

std::vector<xcb_atom_t> Selections::ListTypes(const TransferData& data) const {
  std::vector<xcb_atom_t> types =
      data.text ? ListTextTypes(connection_) : std::vector<xcb_atom_t>{};
  // Files go first, ahead of the text that may accompany them.
  if (!data.files.empty()) types.insert(types.begin(), connection_.atom(Atom::kUriList));
  return types;
}

bool Selections::IsRequest(const RawEvent& event) const {
  const auto& change = As<xcb_property_notify_event_t>(event);
  // Only a deletion asks for the next piece. Our own writing of a piece brings a notice too, with
  // another state, and must not set off the one after it.
  return TypeOf(event) == XCB_SELECTION_REQUEST ||
         (TypeOf(event) == XCB_PROPERTY_NOTIFY && change.state == XCB_PROPERTY_DELETE &&
          deliveries_.contains({change.window, change.atom}));
}

void Selections::Serve(const RawEvent& event) {
  if (TypeOf(event) == XCB_PROPERTY_NOTIFY) {
    const auto& change = As<xcb_property_notify_event_t>(event);
    // The lookup there throws for an unknown destination, so Serve is only for events that
    // IsRequest has accepted.
    return ContinueDelivery({change.window, change.atom});
  }
  const auto& request = As<xcb_selection_request_event_t>(event);
  // Requestors of the older convention name no property; the target's name then serves as one.
  const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
  // Answer runs while this is being filled in, so the property is written before the notice goes
  // out. XCB_NONE as the property tells the requestor that it was refused.
  const xcb_selection_notify_event_t answer{
      .response_type = XCB_SELECTION_NOTIFY,
      .time = request.time,
      .requestor = request.requestor,
      .selection = request.selection,
      .target = request.target,
      .property = Answer(request, property) ? property : xcb_atom_t{XCB_NONE}};
  connection_.SendEvent(request.requestor, answer);
}

bool Selections::Answer(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  const auto found = offers_.find(request.selection);
  if (found == offers_.end()) return false;
  const Offered& offer = found->second;
  const xcb_atom_t targets = connection_.atom(Atom::kTargets);
  const xcb_atom_t timestamp = connection_.atom(Atom::kTimestamp);
  std::vector<xcb_atom_t> types = ListTypes(offer.data);
  types.insert(types.end(), {targets, timestamp});
  // Encode depends on this check: it dereferences the text, and the text types are listed only
  // when there is one.
  if (!Contains(types, request.target)) return false;

  if (request.target == targets) {
    connection_.SetWords(request.requestor, property, XCB_ATOM_ATOM, types);
  } else if (request.target == timestamp) {
    connection_.SetWords(request.requestor, property, XCB_ATOM_INTEGER, {offer.since});
  } else if (std::string bytes = Encode(offer.data, request.target); bytes.size() <= kPieceSize) {
    connection_.SetBytes(request.requestor, property, request.target, bytes);
  } else {
    BeginDelivery({request.requestor, property}, {request.target, bytes});
  }
  return true;
}

std::string Selections::Encode(const TransferData& data, xcb_atom_t type) const {
  if (type == connection_.atom(Atom::kUriList)) return ToUriList(data.files);
  if (type != XCB_ATOM_STRING) return *data.text;
  // When the conversion gives nothing, the requestor gets an empty string and not a refusal.
  return ConvertFromUnicodeToText(kTextEncodingISOLatin1, UTF8ToUTF16(*data.text)).value_or("");
}

void Selections::BeginDelivery(const Destination& to, Property data) {
  const double now = Display::SystemTime();
  // Stalled deliveries are cleared when another begins, so they need no timer of their own.
  std::erase_if(deliveries_, [now](const auto& delivery) {
    return now - delivery.second.last_step > kAbandonedAfter;
  });
  // The receiver's deletion of the announcement asks for the first piece, so we have to be
  // listening before it is written.
  connection_.AddEvents(to.first, XCB_EVENT_MASK_PROPERTY_CHANGE);
  connection_.SetWords(to.first, to.second, connection_.atom(Atom::kIncremental),
                       {static_cast<uint32_t>(data.bytes.size())});
  deliveries_[to] = {.data = std::move(data), .last_step = now};
}

// An empty piece ends it.
void Selections::ContinueDelivery(const Destination& to) {
  Delivery& delivery = deliveries_.at(to);
  // Once all is sent, the start equals the length, and substr gives an empty piece instead of
  // throwing.
  const auto piece = std::string_view(delivery.data.bytes).substr(delivery.sent, kPieceSize);
  connection_.SetBytes(to.first, to.second, delivery.data.type, piece);
  delivery.sent += piece.size();
  delivery.last_step = Display::SystemTime();
  // Both `piece` and `delivery` refer into the entry, so it goes last.
  if (piece.empty()) deliveries_.erase(to);
}

TransferData Selections::Read(Atom selection) {
  const auto listed = Fetch(selection, connection_.atom(Atom::kTargets), XCB_CURRENT_TIME);
  if (!listed) return {};
  // An owner that refuses to list its types is still tried for text, while one that does not
  // answer was given up above.
  return Read(selection, listed->type == XCB_NONE ? ListTextTypes(connection_) : listed->Words(),
              XCB_CURRENT_TIME);
}

TransferData Selections::Read(Atom selection, const std::vector<xcb_atom_t>& types,
                              xcb_timestamp_t time) {
  TransferData data;
  if (const xcb_atom_t uri_list = connection_.atom(Atom::kUriList); Contains(types, uri_list)) {
    const auto list = Fetch(selection, uri_list, time);
    // Silence ends the reading here, to spare a further wait for each text type. A refusal instead
    // gives an empty list, and the text is still tried.
    if (!list) return data;
    data.files = FromUriList(list->bytes);
  }
  for (const xcb_atom_t type : ListTextTypes(connection_)) {
    if (!Contains(types, type)) continue;
    auto text = Fetch(selection, type, time);
    // Refused although listed, so the next best type gets its turn. Silence ends the search.
    if (text && text->type == XCB_NONE) continue;
    if (text) data.text = DecodeText(std::move(*text));
    break;
  }
  return data;
}

std::optional<Property> Selections::Fetch(Atom selection, xcb_atom_t type, xcb_timestamp_t time) {
  // Held to the end of the function, because the pieces arrive at this window as well.
  const Receiver receiver(connection_);
  const xcb_atom_t property = connection_.atom(Atom::kTransfer);
  xcb_convert_selection(connection_.get(), receiver.window(), connection_.atom(selection), type,
                        property, time);
  const auto answer = connection_.AwaitEvent(kPeerPatience, [&](const RawEvent& event) {
    return TypeOf(event) == XCB_SELECTION_NOTIFY &&
           As<xcb_selection_notify_event_t>(event).requestor == receiver.window();
  });
  if (!answer) return std::nullopt;
  if (As<xcb_selection_notify_event_t>(*answer).property == XCB_NONE) return Property{};
  Property data =
      connection_.AwaitProperty(connection_.RequestProperty(receiver.window(), property, true));
  if (data.type == connection_.atom(Atom::kIncremental)) return FetchPieces(receiver.window());
  return data;
}

std::optional<Property> Selections::FetchPieces(xcb_window_t receiver) {
  const auto is_piece = [receiver](const RawEvent& event) {
    const auto& change = As<xcb_property_notify_event_t>(event);
    return TypeOf(event) == XCB_PROPERTY_NOTIFY && change.window == receiver &&
           change.state == XCB_PROPERTY_NEW_VALUE;
  };
  Property whole;
  while (whole.bytes.size() < kMaxFetchedSize && connection_.AwaitEvent(kPeerPatience, is_piece)) {
    const Property piece = connection_.AwaitProperty(
        connection_.RequestProperty(receiver, connection_.atom(Atom::kTransfer), true));
    if (piece.type == XCB_NONE) continue;  // Taken already, after an earlier notice.
    // The first property had the type of the announcement; the data's own type comes with the
    // pieces.
    whole.type = piece.type;
    // The only way out with data. After a timeout or at the size limit, what has arrived so far is
    // dropped.
    if (piece.bytes.empty()) return whole;
    whole.bytes += piece.bytes;
  }
  return std::nullopt;
}

}  // namespace platform::display::x11
