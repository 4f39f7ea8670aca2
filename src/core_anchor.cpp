namespace selkirn { int CoreAnchor() { return 0; } }
