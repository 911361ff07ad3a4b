// Entry point: a portrait window, or headless for scripted runs.
int main() { return 0; }
