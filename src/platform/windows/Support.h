// Small tools that the files of this folder share.
#pragma once

#include "platform/system/Global.h"
