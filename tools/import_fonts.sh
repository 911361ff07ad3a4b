#!/usr/bin/env bash
# Copies the game's two fonts, with their licences, out of the Debian packages that scripts/setup.sh installs.
set -euo pipefail

fonts="$(cd "$(dirname "$0")/.." && pwd)/assets/Fonts"

# import NAME PACKAGE FILE
import() {
  install -D -m 644 "/usr/share/fonts/truetype/$3" "$fonts/$1.ttf"
  install -D -m 644 "/usr/share/doc/$2/copyright" "$fonts/$1.LICENSE.txt"
}

import Game fonts-quicksand quicksand/Quicksand-Bold.ttf
import Fallback fonts-dejavu-core dejavu/DejaVuSans.ttf
