"""What all of the game's art is made with: the palette, SVG helpers and the kinds of asset."""
