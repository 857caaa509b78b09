#!/usr/bin/env bash
# Nothing in platform/, game/ or app/ opens a file itself except the asset sources' file
# backends and the headless runner's script (the user's own file, not an asset): every
# scene, build profile, picture, font and sound goes through AssetSource, so a phone's
# packed assets serve them all.
set -euo pipefail
cd "$1"
allowed='^(platform/data/file_asset_source\.cpp|platform/data/sdl_asset_source\.cpp|app/headless_run\.cpp):'
opens='std::ifstream|fopen\(|IMG_Load(Texture)?\(|TTF_OpenFont(Index)?\(|Mix_Load(WAV|MUS)\(|SDL_RWFromFile|directory_iterator'
found=$(grep -rnE "$opens" platform game app --include='*.cpp' --include='*.h' | grep -vE "$allowed" | grep -vE '^[^:]+:[0-9]+:\s*//' || true)
if [ -n "$found" ]; then
  echo "FAIL: files opened outside the asset sources (read them through AssetSource):" >&2
  echo "$found" >&2
  exit 1
fi
echo "ok: assets are read only through the asset sources"
