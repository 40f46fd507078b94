// The page's side of frontend/web/audio_device.cpp: a Web Audio context whose script node
// pulls the mixer's samples. Browsers let a page make sound only after the player touched it,
// so the context starts suspended and resumes on the first touch, click or key.
mergeInto(LibraryManager.library, {
  // 1 when the page has Web Audio.
  cocoa_audio_open: function(mixer, rate) {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
      context = new Context({sampleRate: rate});
    } catch (e) {
      context = new Context();  // older browsers take no rate and resample themselves
    }
    const frames = 2048;  // about 46 ms a pull
    const node = context.createScriptProcessor(frames, 0, 2);
    const samples = Module['_malloc'](frames * 2 * 2);
    node.onaudioprocess = (event) => {
      const left = event.outputBuffer.getChannelData(0);
      const right = event.outputBuffer.getChannelData(1);
      const n = Math.min(left.length, frames);
      Module['_cocoa_audio_mix'](mixer, samples, n);
      const pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + 2 * n);
      for (let i = 0; i < n; ++i) {
        left[i] = pcm[2 * i] / 32768;
        right[i] = pcm[2 * i + 1] / 32768;
      }
    };
    node.connect(context.destination);
    const audio = {context, node, samples, paused: false};
    audio.resume = () => {
      if (!audio.paused && context.state !== 'running') context.resume();
    };
    for (const type of ['touchend', 'mousedown', 'keydown'])
      document.addEventListener(type, audio.resume, {capture: true});
    Module['cocoaAudio'] = audio;
    return 1;
  },

  cocoa_audio_pause: function(paused) {
    const audio = Module['cocoaAudio'];
    audio.paused = !!paused;
    if (paused)
      audio.context.suspend();
    else
      audio.resume();
  },

  cocoa_audio_close: function() {
    const audio = Module['cocoaAudio'];
    for (const type of ['touchend', 'mousedown', 'keydown'])
      document.removeEventListener(type, audio.resume, {capture: true});
    audio.node.disconnect();
    audio.context.close();
    Module['_free'](audio.samples);
    delete Module['cocoaAudio'];
  },
});
