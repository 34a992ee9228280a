// The scene container.
