# The first visit to the pet.
[picture tutorial-picture-pet]
