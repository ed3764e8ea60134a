#pragma once

#include "data/config/table_global.h"

// The global table, or its defaults for a request that is sent before the tables are loaded.
const TableGlobal& GlobalTable();
