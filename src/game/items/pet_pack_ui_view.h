#pragma once
// The hero pack screen singleton: the sacrifice dot flag, and the rebuild that hero pushes ask for.
class PetPackUIView {
  public:
    static PetPackUIView& getInstance();
    bool isHave = false;
    // The open screen rebuilds at once.
    void reload();
};
