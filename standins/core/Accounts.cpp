/*
 * Keeps the users of each workspace, checks their passwords and remembers logins from one session
 * to the next. SetUser stores a password as a salted hash of many HMAC rounds, built up from
 * HashBlock through FinishHash and Hmac to PasswordHash, and CheckPassword repeats the computation
 * to compare. LogIn writes the workspace's row in `logins`, with a token if it is to be
 * remembered, and notes the login in the session only after the commit. Where the session has no
 * such note, IsLoggedIn tries the stored token once. LogOut deletes the user's tokens and takes
 * the note back.
 */
#include "standins/core/Accounts.h"

#include <sys/random.h>

#include <array>
#include <cstring>
#include <ctime>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"

namespace standins {
namespace {

// Slow enough to make guessing costly, and quick enough for a login.
constexpr int kHashRounds = 20'000;
// Used only for new salts. CheckPassword reads the salt back from the user's row, so a change here
// leaves existing passwords valid.
constexpr size_t kSaltSize = 16;
constexpr size_t kTokenSize = 32;

// One word for each round of HashBlock, in order. Changing any of them invalidates every stored
// password and token hash.
constexpr std::array<uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `count` must be from 1 to 31, since shifting a 32-bit value by 32 is undefined; the calls here
// use 2 to 25.
uint32_t RotateRight(uint32_t value, int count) {
  return (value >> count) | (value << (32 - count));
}

// Mixes exactly 64 bytes from `block` into the state. Sums are meant to wrap at 32 bits, hence the
// unsigned words.
void HashBlock(std::array<uint32_t, 8>& state, const unsigned char* block) {
  uint32_t w[64];
  for (int i = 0; i < 16; ++i) {
    // Reads each word with its highest byte first, whatever the machine's own order: bytes 01 02
    // 03 04 give 0x01020304.
    w[i] = uint32_t{block[4 * i]} << 24 | uint32_t{block[4 * i + 1]} << 16 |
           uint32_t{block[4 * i + 2]} << 8 | uint32_t{block[4 * i + 3]};
  }
  // Stretches the 16 words of the block to the 64 that the rounds take, each from four earlier
  // ones.
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t s1 = RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25);
    const uint32_t choice = (e & f) ^ (~e & g);
    const uint32_t t1 = h + s1 + choice + kRoundConstants[i] + w[i];
    const uint32_t s0 = RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22);
    const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const uint32_t t2 = s0 + majority;
    // The variables move down one place, starting from h, so that each is read before it is
    // overwritten.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const uint32_t results[] = {a, b, c, d, e, f, g, h};
  // Adds to the state that came in instead of replacing it, which chains each block to those
  // before it.
  for (int i = 0; i < 8; ++i) state[i] += results[i];
}

using State = std::array<uint32_t, 8>;

constexpr State kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Hashes the rest of a message whose first blocks the state holds already.
State FinishHash(State state, std::string_view rest, uint64_t hashed_bytes) {
  // Pads with 0x80, zeros up to 56 bytes past a multiple of 64, and 8 bytes of length. A rest of
  // 55 bytes still fits one block (55 + 1 + 8 = 64), while one of 56 needs two.
  std::string padded(rest);
  padded += '\x80';
  while (padded.size() % 64 != 56) padded += '\0';
  // The length covers the blocks already in the state too, in bits: 64 bytes hashed before and a
  // rest of 32 give 768. `hashed_bytes` must be a multiple of 64.
  const uint64_t bits = (hashed_bytes + rest.size()) * 8;
  for (int shift = 56; shift >= 0; shift -= 8) padded += static_cast<char>(bits >> shift);
  for (size_t offset = 0; offset < padded.size(); offset += 64) {
    HashBlock(state, reinterpret_cast<const unsigned char*>(padded.data() + offset));
  }
  return state;
}

// Gives 32 raw bytes, highest byte of each word first. They may include zeros, so the digest must
// be handled by its length and not as a C string.
std::string DigestOf(const State& state) {
  std::string digest;
  for (const uint32_t word : state) {
    for (int shift = 24; shift >= 0; shift -= 8) digest += static_cast<char>(word >> shift);
  }
  return digest;
}

// HMAC-SHA-256 with its key's two padded blocks hashed once.
class Hmac {
 public:
  explicit Hmac(std::string_view key) {
    constexpr size_t kBlockSize = 64;
    // A key of more than 64 bytes is replaced by its 32-byte hash; a shorter one is filled up with
    // zeros to the block size.
    std::string block_key = key.size() > kBlockSize ? Sha256(key) : std::string(key);
    block_key.resize(kBlockSize, '\0');
    unsigned char inner[kBlockSize], outer[kBlockSize];
    for (size_t i = 0; i < kBlockSize; ++i) {
      inner[i] = static_cast<unsigned char>(block_key[i] ^ 0x36);
      outer[i] = static_cast<unsigned char>(block_key[i] ^ 0x5c);
    }
    inner_ = outer_ = kInitialState;
    // Both states are kept as they are after the key's block, so each 32-byte message costs two
    // block hashes instead of four. PasswordHash depends on this for its speed.
    HashBlock(inner_, inner);
    HashBlock(outer_, outer);
  }

  std::string operator()(std::string_view message) const {
    constexpr uint64_t kPadBytes = 64;
    return DigestOf(
        FinishHash(outer_, DigestOf(FinishHash(inner_, message, kPadBytes)), kPadBytes));
  }

 private:
  State inner_;
  State outer_;
};

// Compares in a time that does not tell how much of the two agrees.
bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  // Gathers the differences of all bytes instead of stopping at the first.
  for (size_t i = 0; i < a.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

std::span<const uint8_t> BytesOf(std::string_view text) {
  // The span only points into `text`, which must outlive it.
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Sha256(std::string_view bytes) { return DigestOf(FinishHash(kInitialState, bytes, 0)); }

std::string HexOf(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // Made unsigned first, since a negative char would give a negative index. The byte 0x3f
    // becomes "3f".
    const auto byte = static_cast<unsigned char>(c);
    hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  }
  return hex;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  size_t filled = 0;
  while (filled < count) {
    // May give fewer bytes than asked for, or -1 when a signal interrupts it, so the loop asks
    // again for what is still lacking.
    const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
    if (got > 0) filled += static_cast<size_t>(got);
  }
  return bytes;
}

std::string PasswordHash(std::string_view password, std::string_view salt) {
  // One block of output is as long as the hash.
  const Hmac hmac(password);
  // This is PBKDF2 with the block number 1 appended to the salt as four bytes. The explicit length
  // 4 is needed, as the literal starts with a zero byte and would otherwise read as empty.
  std::string block = hmac(std::string(salt) + std::string("\0\0\0\1", 4));
  std::string result = block;
  // The first round is done above, so this runs kHashRounds - 1 times. The number of rounds is not
  // stored with the hash: changing it makes every stored password fail.
  for (int round = 1; round < kHashRounds; ++round) {
    block = hmac(block);
    for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ block[i]);
  }
  return result;
}

int64_t SetUser(Store& store, int64_t workspace, std::u16string_view name,
                std::u16string_view password, std::u16string_view display_name) {
  const std::string salt = RandomBytes(kSaltSize);
  // Computed before the transaction begins, so the store is not held up by the slow hash. The text
  // conversion must stay the same as in CheckPassword, or the hashes will not match.
  const std::string hash = PasswordHash(platform::PathFromText(password), salt);
  Store::Transaction transaction(store);
  const bool is_stored =
      store(
          "INSERT INTO users (workspace, name, display_name, salt, password_hash)"
          " VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (workspace, name) DO UPDATE SET"
          " display_name = excluded.display_name, salt = excluded.salt,"
          " password_hash = excluded.password_hash")
          .Bind(workspace, name, display_name, BytesOf(salt), BytesOf(hash))
          .Run();
  // The id is read back because the statement may have updated an existing row, which keeps its
  // id. The answer is 0 unless the commit succeeds too.
  Store::Query row = store("SELECT id FROM users WHERE workspace = ? AND name = ?");
  row.Bind(workspace, name);
  const int64_t id = is_stored && row.Step() ? row.Int(0) : 0;
  return id && transaction.Commit() ? id : 0;
}

int64_t DeclareUser(Store& store, int64_t workspace, std::u16string_view name,
                    std::u16string_view display_name) {
  Store::Transaction transaction(store);
  // Adds a user without a password, whom CheckPassword does not admit. A user who exists already
  // keeps the password and display name.
  store("INSERT OR IGNORE INTO users (workspace, name, display_name) VALUES (?, ?, ?)")
      .Bind(workspace, name, display_name)
      .Run();
  Store::Query row = store("SELECT id FROM users WHERE workspace = ? AND name = ?");
  row.Bind(workspace, name);
  const int64_t id = row.Step() ? row.Int(0) : 0;
  return id && transaction.Commit() ? id : 0;
}

std::optional<int64_t> CheckPassword(Store& store, int64_t workspace, std::u16string_view name,
                                     std::u16string_view password) {
  Store::Query row = store(
      "SELECT id, salt, password_hash FROM users WHERE workspace = ? AND name = ?"
      " AND password_hash IS NOT NULL");
  row.Bind(workspace, name);
  // An unknown user, one without a password and a wrong password all give the same empty answer.
  if (!row.Step()) return std::nullopt;
  const std::string hash = PasswordHash(platform::PathFromText(password), row.Bytes(1));
  if (!SameBytes(hash, row.Bytes(2))) return std::nullopt;
  return row.Int(0);
}

std::string NewLoginToken(Store& store, int64_t user) {
  // The 32 random bytes become 64 hex digits. The tokens table gets only the hash of those digits;
  // the token itself goes back to the caller, or an empty string if the insert failed.
  const std::string token = HexOf(RandomBytes(kTokenSize));
  const bool is_stored =
      store("INSERT INTO tokens VALUES (?, ?, ?)")
          .Bind(BytesOf(Sha256(token)), user, static_cast<int64_t>(std::time(nullptr)))
          .Run();
  return is_stored ? token : std::string();
}

std::optional<int64_t> CheckLoginToken(Store& store, std::string_view token) {
  if (token.empty()) return std::nullopt;
  Store::Query row = store("SELECT user FROM tokens WHERE token_hash = ?");
  // Hashes the hex text as it was issued, as NewLoginToken does.
  row.Bind(BytesOf(Sha256(token)));
  if (!row.Step()) return std::nullopt;
  return row.Int(0);
}

bool LogIn(Session& session, int64_t workspace, std::u16string_view name,
           std::u16string_view password, bool remember) {
  Store& store = session.store;
  const std::optional<int64_t> user = CheckPassword(store, workspace, name, password);
  if (!user) return false;
  Store::Transaction transaction(store);
  std::string token = remember ? NewLoginToken(store, *user) : std::string();
  // A workspace has one row in `logins`, so a new login replaces the previous user and token.
  Store::Query query = store(
      "INSERT INTO logins VALUES (?1, ?2, ?3) ON CONFLICT (workspace) DO UPDATE SET"
      " user = excluded.user, token = excluded.token");
  // The token is empty when none was asked for and also when it could not be stored. Null then
  // clears any token left by an earlier login, and the login holds for this session alone.
  if (token.empty()) {
    query.Bind(workspace, *user, nullptr);
  } else {
    query.Bind(workspace, *user, platform::TextFromPath(token));
  }
  if (!query.Run() || !transaction.Commit()) return false;
  session.logins.insert(workspace);
  return true;
}

bool LogOut(Session& session, int64_t workspace) {
  Store& store = session.store;
  Store::Transaction transaction(store);
  const bool done =
      store("DELETE FROM tokens WHERE user IN (SELECT user FROM logins WHERE workspace = ?)")
          .Bind(workspace)
          .Run() &&
      store("UPDATE logins SET token = NULL WHERE workspace = ?").Bind(workspace).Run() &&
      transaction.Commit();
  if (!done) return false;
  session.logins.erase(workspace);
  // Marks the token as tried, so that IsLoggedIn answers false without asking the store again.
  session.tokens_tried.insert(workspace);
  return true;
}

bool IsLoggedIn(Session& session, int64_t workspace) {
  if (session.logins.contains(workspace)) return true;
  // Inserting before the query makes even a failed attempt count as the one try. A later LogIn
  // still takes effect, since `logins` is looked at first.
  if (!session.tokens_tried.insert(workspace).second) return false;
  Store::Query row = session.store("SELECT user, token FROM logins WHERE workspace = ?");
  row.Bind(workspace);
  if (!row.Step() || row.IsNull(1)) return false;
  const std::optional<int64_t> user =
      CheckLoginToken(session.store, platform::PathFromText(row.Text(1)));
  // The token must belong to the user named in the same row; a token of another user does not log
  // in.
  if (!user || *user != row.Int(0)) return false;
  session.logins.insert(workspace);
  return true;
}

int64_t FindWorkspace(Store& store, std::u16string_view address_or_name) {
  // Also finds an address given without its final slash: "a/b" matches a stored "a/b/". An exact
  // address sorts before the other matches, so a workspace that merely has that text as its name
  // does not win over it.
  Store::Query row = store(
      "SELECT id FROM workspaces WHERE address = ?1 OR address = ?1 || '/' OR name = ?1"
      " ORDER BY address = ?1 DESC LIMIT 1");
  row.Bind(address_or_name);
  return row.Step() ? row.Int(0) : 0;
}

}  // namespace standins

bool standins::LogInForTests(ostrel::q::QCSession* handle, const char* workspace, const char* user,
                             const char* password, bool remember) {
  Session* session = As<Session>(handle);
  // An id of 0, for no session or no such workspace, ends in false before LogIn is reached.
  const int64_t id = session ? FindWorkspace(session->store, Widen(workspace)) : 0;
  return id && LogIn(*session, id, Widen(user), Widen(password), remember);
}
