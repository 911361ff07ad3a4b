# The game's profile file, written into the seeded data folders of bench/idle.sh and bench/memory.sh.
import base64
import json
import os
import re
import subprocess

NAME = "218638612381263811112223"
_SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "config", "build-settings.cmake")


def default_key():
    """The key the game reads its profile with: KIVO_PROFILE_KEY, else the build's default."""
    key = os.environ.get("KIVO_PROFILE_KEY")
    if key:
        return key
    with open(_SETTINGS) as settings:
        return re.search(r'set\(KIVO_PROFILE_KEY_DEFAULT "([^"]+)"\)', settings.read()).group(1)


def write(folder, record, key=None):
    """As the game writes it: Base64 of a random 16-byte vector and the AES-256-CBC text of the JSON."""
    vector = os.urandom(16)
    cipher = subprocess.run(["openssl", "enc", "-aes-256-cbc", "-K", (key or default_key()).encode().hex(),
                             "-iv", vector.hex()], input=json.dumps(record).encode(), capture_output=True,
                            check=True).stdout
    with open(os.path.join(folder, NAME), "wb") as file:
        file.write(base64.b64encode(vector + cipher))
