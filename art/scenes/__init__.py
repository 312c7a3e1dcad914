"""The illustrations: horses, people, the racecourse and the backdrops."""
