# The Desolate, the first room: who Z was.
[at desolate; intro]
lina>: Nothing for miles but dust and more dust. Good place for a story, Scales. Who's Z?
d< sad: I thought he was only a tale, to make hatchlings do their drills. I was not the first dragon sent to this world.
d<: Long ago the Dargons came here once before. The Elders sent their very best to hold them back. Alone, of course.
mari>: And did he do it?
d<: For a hundred years. Every winter he called home for help, and every winter they said that he was doing splendidly.
d< sad: Then one winter he didn't call. He had simply vanished.
kaz>: And they sent a search party.
d< sad: They sealed off this whole world, so as not to lose anyone else. That's why the portal only goes one way.
lina> angry: They locked the door with him still outside? Wow. I'd be making monsters in a shed, too.
d< sad: I keep thinking that he's what I would have been, if nobody had dropped out of that tree.
mari> sad: It's really sad. But he still shut Zozizu in the dark. He did the very same thing to her.
kaz>: A grievance is not a licence. I have had to learn that. Pity him afterwards, dragon.
d< angry: Afterwards, then. First we beat him, and we bring her home. Nobody else gets left on the wrong side of a door.
[outro]
