// The users of Workspaces. No password is kept: only a salted hash of it, slow to compute, and for
// a login that is to be remembered the hash of a random token.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standins {

class Store;
struct Session;

std::string Sha256(std::string_view bytes);
std::string HexOf(std::string_view bytes);
// Random bytes from the system.
std::string RandomBytes(size_t count);
// PBKDF2 with HMAC-SHA-256.
std::string PasswordHash(std::string_view password, std::string_view salt);

// Adds the user, or gives one that is there a new password and display name. Answers the user's
// id, or 0 if the store could not write.
int64_t SetUser(Store& store, int64_t workspace, std::u16string_view name,
                std::u16string_view password, std::u16string_view display_name);
// Adds a user who cannot log in until SetUser gives a password. Answers the id, or 0.
int64_t DeclareUser(Store& store, int64_t workspace, std::u16string_view name,
                    std::u16string_view display_name);
// The user whose password this is, or nothing.
std::optional<int64_t> CheckPassword(Store& store, int64_t workspace, std::u16string_view name,
                                     std::u16string_view password);

// A new token for the user, whose hash the Workspace keeps; the client keeps the token.
std::string NewLoginToken(Store& store, int64_t user);
std::optional<int64_t> CheckLoginToken(Store& store, std::string_view token);

// Logs the session in to the Workspace if the password is the user's, who is from then on whom this
// computer works as there. To be remembered, the login keeps a token for the next sessions.
bool LogIn(Session& session, int64_t workspace, std::u16string_view name,
           std::u16string_view password, bool remember);
// Ends the session's login to the Workspace, and forgets the token that would log in again, so
// that no later session logs in without asking. False if the store could not write.
bool LogOut(Session& session, int64_t workspace);
// Whether the session is logged in, also by a token that an earlier one kept.
bool IsLoggedIn(Session& session, int64_t workspace);

// The Workspace of the store that has this address or name; 0 if there is none.
int64_t FindWorkspace(Store& store, std::u16string_view address_or_name);

}  // namespace standins
