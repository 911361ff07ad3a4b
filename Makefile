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
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/stored_data_fuzz -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_DIR)/ \
	  $(FUZZ_DIR)/corpus fuzz/seeds tests/corpus assets/Data

clean:
	rm -rf build
