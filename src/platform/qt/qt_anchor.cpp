namespace selkirn::platform::qt { int QtAnchor() { return 0; } }
