#pragma once

#include <bitset>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "standins/core/Locations.h"
#include "standins/core/Node.h"
#include "standins/core/Places.h"
#include "standins/core/Script.h"
#include "standins/core/SettingsStore.h"
#include "standins/core/Store.h"
#include "standins/core/Values.h"

namespace standins {

// What the core keeps for one client. As a node it is the top of the tree of Workspaces: it
// lists those that the user has visited.
struct Session : Node {
  using Handle = QCSession*;

  struct Callback {
    QNotifyCallback function;
    void* reference_value;
    int32_t kind;
  };

  explicit Session(std::u16string name);
  ~Session() override;
  std::string_view CoreType() const override { return "QCSession"; }
  // The session that was made last and is still there, or null. Objects that clients make
  // without a session, such as favourites, find their nodes in it.
  static Session* Latest();

  bool IsContainer() const override { return true; }
  URL* GetURL() override { return url; }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;

  std::u16string GetApplicationName(bool) const { return application_name; }
  QCFileSpec* GetDictionaryPath() const { return NewFileSpec(dictionary_folder); }
  bool GetSettingsValue(QCString* section, QCString* key, QCString* value, QCString* default_value);
  bool SetSettingsValue(QCString* section, QCString* key, QCString* value);

  void SetUILayerInterface(QUILayerInterface* layer) { ui_layer = layer; }
  void SetLocalizationStrings(QCAttributeList* strings);
  void SuppressUI(bool suppress) { suppresses_ui = suppress; }
  void ErrorUI(platform::WindowRef parent, QCStatus* status) const;
  void PushNotifyCallback(QNotifyCallback function, void* reference_value, int32_t kind);
  bool TopNotifyCallback(QNotifyCallback* function) const;
  void PopNotifyCallback();

  int32_t AcquireInterest(int32_t changes);
  void RelinquishInterest(int32_t interest);
  QCContainer* GetFavorites();
  bool AddFavorite(QCFavorite* favorite);
  bool RemoveFavorite(QCFavorite* favorite);
  void LoadFavoritesOnce();

  std::u16string application_name;
  std::u16string locale;
  std::u16string dictionary_folder;
  int32_t preference_state = kQPreferenceDisabled;
  SettingsStore settings;
  Store store;
  Ref<URL> url;
  // The Workspaces that this session has logged in to, by their ids in the store.
  std::set<int64_t> logins;
  // Those whose remembered token has been tried.
  std::set<int64_t> tokens_tried;

  QUILayerInterface* ui_layer = nullptr;
  AttributeList::Values localization_strings;
  bool suppresses_ui = false;
  // The top of the stack is at the back.
  std::vector<Callback> callbacks;

  std::bitset<kQNoInterest> interests_in_use;
  std::vector<Ref<Favorite>> favorites;
  bool has_favorites = false;

  OtherUser other_user;
  // How often the client has pumped it.
  int pumps = 0;
};

}  // namespace standins
