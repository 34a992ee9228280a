kaz>: The Necropolis lies south of here, then east through the swamps. It is the demons' stronghold, and there is no way round it. [at tavern-port; stand kaz>; inR d]
kaz>: Seven gates, each worse than the last. The fourth one sticks. You have to lift it a little.
kaz> angry: ...So I have heard. We go through, we find Sylandra, and we end her.
