# Defaults of the build settings. Override any of them with -D on the cmake line,
# or at run time with the environment variable named beside it.

# Profile cipher key: 32 characters of [a-z0-9_]. Profiles written by a release can
# only be read with the key that release was built with. Run time: KIVO_PROFILE_KEY.
set(KIVO_PROFILE_KEY_DEFAULT "kivo_profile_key_0123456789_abcd")
