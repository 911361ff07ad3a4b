# make play: install what is missing, build Release, start the game.
# make test: install what is missing, build with AddressSanitizer + UBSan, run every test.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/sanitize
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60
ARGS ?=

.PHONY: setup play build test bench fuzz clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target kivo

play: build
	./$(RELEASE_DIR)/app/kivo $(ARGS)

test: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKIVO_SANITIZE=ON -DKIVO_BUILD_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --no-tests=error --output-on-failure -j $(JOBS)

bench: build
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

# Optional; needs clang with libFuzzer (Debian: clang libclang-rt-14-dev), which setup does not install.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_FLAGS="-O1 -g" -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target stored_data_fuzz
	@# An input's last byte picks its reader (0 to 7), so each seed goes in once for each.
	rm -rf $(FUZZ_DIR)/seeds && mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/seeds
	@for seed in $$(find fuzz/seeds tests/corpus assets/Data -type f); do for reader in 0 1 2 3 4 5 6 7; do \
	  { cat "$$seed"; printf "\\$$reader"; } > "$(FUZZ_DIR)/seeds/$$(echo "$$seed" | tr / _).$$reader"; done; done
	$(FUZZ_DIR)/fuzz/stored_data_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/ \
	  $(FUZZ_DIR)/corpus $(FUZZ_DIR)/seeds

clean:
	rm -rf build
