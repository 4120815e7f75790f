// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The page choices live with the kept sheet, which records them (engine/core/scelte_pagina.h).

#include "engine/core/scelte_pagina.h"
