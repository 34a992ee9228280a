# Wind Tower, the first room.
[at wind-tower; intro]
d>: The Wind Tower. I can't even see the top. Hold on, {lina}. We're nearly there.
mari> shocked: Going by the windows, I make it two thousand steps. And no handrail! Who signed off on this?
kaz>: Rita is up there. I would climb it if it were two million.
dezeda> smug: Well said, fiend! Though I wonder... would the desert rose lend an old man her arm? Merely for the first two thousand.
d> sad: Ugh. Sir, are you still here? You said that you'd be leading this rescue. [voice v_d_conv_ugh]
dezeda> happy: And so I shall, squire. From the rear, where the danger least expects it. Upward!
[outro]
