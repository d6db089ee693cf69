// Plays the engine's mix through Web Audio, as short buffers laid end to end a little ahead of time.
const SAMPLE_RATE = 44100;
const BLOCK_FRAMES = 1024;
const SHORTEST_LEAD = 0.07;
const LONGEST_LEAD = 0.25;

export class Speaker {
  constructor(game, host) {
    this.game = game;
    this.host = host;
    this.samples = game._malloc(BLOCK_FRAMES * 2 * Float32Array.BYTES_PER_ELEMENT);
    this.context = null;
    this.nextFrame = 0;
  }

  /** Must be called from a touch. */
  start() {
    if (window.AudioContext) this.context ??= new AudioContext({sampleRate: SAMPLE_RATE});
    this.resume();
  }

  suspend() {
    this.context?.suspend();
  }

  resume() {
    this.context?.resume();
  }

  /** Lays enough to outlast frames that take this long. */
  feed(frameSeconds) {
    if (this.context?.state !== 'running') return;
    const now = Math.ceil(this.context.currentTime * SAMPLE_RATE);
    if (this.nextFrame < now) this.nextFrame = now + BLOCK_FRAMES;
    const lead = Math.min(Math.max(3 * frameSeconds, SHORTEST_LEAD), LONGEST_LEAD) * SAMPLE_RATE;
    for (; this.nextFrame < now + lead; this.nextFrame += BLOCK_FRAMES) {
      const source = new AudioBufferSourceNode(this.context, {buffer: this.mixBlock()});
      source.connect(this.context.destination);
      source.start(this.nextFrame / SAMPLE_RATE);
    }
  }

  mixBlock() {
    this.game._hostMix(this.host, this.samples, BLOCK_FRAMES * 2);
    const mixed = new Float32Array(this.game.HEAPF32.buffer, this.samples, BLOCK_FRAMES * 2);
    const buffer = this.context.createBuffer(2, BLOCK_FRAMES, SAMPLE_RATE);
    for (const channel of [0, 1]) {
      const samples = buffer.getChannelData(channel);
      for (let i = 0; i < BLOCK_FRAMES; ++i) samples[i] = mixed[2 * i + channel];
    }
    return buffer;
  }
}
