#pragma once
// `cocoa-factory save export FILE` and `save import FILE`: the stored player record of the
// data folder written to a save file, and a save file checked and installed, with the record
// it replaces kept under a key of its own that nothing overwrites.

#include "app/options.hpp"

namespace app {

int run_save(const Options& options);

}  // namespace app
