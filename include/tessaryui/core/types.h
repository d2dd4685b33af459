// The objects of the core and the replica manager, and the plain values that go with them.
//
// Objects are counted references. One that a procedure answers is borrowed, even if it is new: the
// client adds its own reference. One stored through a pointer to a handle carries a reference for
// the client. Strings, containers, statuses and file specifications that a procedure fills are made
// by the client. Every procedure but AddRef and Release accepts null for its object, and then
// answers an empty result or a failing status.
#pragma once

#include <cstdint>

namespace platform {
using GrafPtr = struct Port*;
using WindowRef = struct Window*;
}  // namespace platform

namespace ostrel::arm {

struct ARMManager;
struct ARMFileSpec;
struct ARMMonitor;

}  // namespace ostrel::arm

namespace ostrel::q {

// Any object of the core. Every other handle may be passed as one.
struct QCBase;

struct QCAsset;
struct QCAttributeList;
struct QCContainer;
struct QCDateTime;
struct QCDocument;
struct QCFavorite;
struct QCFile;
struct QCFileSpec;
struct QCFlags;
struct QCFolder;
struct QCImage;
struct QCLockInfo;
struct QCLoginDialog;
struct QCNode;
struct QCNotify;
struct QCPresentation;
struct QCProgress;
struct QCProject;
struct QCServer;
struct QCSession;
struct QCStatus;
struct QCString;
struct QCURL;
struct QCVersion;

// What the core calls on its client for texts, confirmations and dialogs.
class QUILayerInterface;

// Called on the client's thread, from inside a core operation.
using QNotifyCallback = void (*)(QCNotify* notification);

enum QNotifyKind : int32_t {
  kQNotifyProgress = 2,
  kQNotifyPlacesChanged = 4,
  kQNotifyLogin = 7,
};

enum QLoginType : int32_t {
  kQLoginWorkspace = 0,
  kQLoginProject = 1,
  kQLoginProxy = 2,
  kQLoginSecureProxy = 3,
};

// How a string's 8-bit form is encoded.
enum QStringFormat : int32_t {
  kQStringFormatASCII = 0x1,
  kQStringFormatLocal = 0x20,
  kQStringFormatUTF8 = 0x100,
  kQStringFormatURL = 0x10000,
};

// Whether the user has turned versioning on.
enum QPreferenceState : int32_t {
  kQPreferenceDisabled = 0,
  kQPreferenceEnabled = 3,
};

enum QLockState : int32_t {
  kQLockNone = 0,
  kQLockByThisUser = 1,
  kQLockByOtherUser = 2,
};

enum QPlaceType : int32_t {
  kQPlaceUserFavorite = 0,
  kQPlaceProjects = 1,
  kQPlaceRevealed = 5,
};

// What a synchronisation would do with a file, as the last preflight found.
enum QSyncAction : int32_t {
  kQSyncNothing = 0,
  kQSyncDownload = 1,
  kQSyncUpload = 2,
  kQSyncCheckIn = 3,
  kQSyncCancelCheckOut = 4,
  kQSyncConflict = 5,
  // Changed here while another user has it in use: the caller decides.
  kQSyncByCaller = 6,
};

// The interest code that stands for none.
inline constexpr int32_t kQNoInterest = 255;

}  // namespace ostrel::q
