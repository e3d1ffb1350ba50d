#pragma once
// Kept until the include paths name their library.
#include "scala/reader.h"
