// The page's side of indexeddb_storage.cpp. Before the game starts, every copy is read from
// the database into Module.cocoaStorage; from then on reads come from there and each write is
// one transaction, in the order they were made, numbered ("sequence").
//
// A page that is closing is torn down before the database has committed what its quit sequence
// wrote, so the newest copy is also left in the page's local storage, which takes it at once,
// when the page goes (keep_leaving_copy); the next start takes it when it is newer than what the
// database holds.
mergeInto(LibraryManager.library, {
  $cocoaStorage__postset: 'addOnPreRun(cocoaStorage.open);',
  $cocoaStorage: {
    copies: ['newest', 'last_good'],
    leavingKey: 'cocoa-factory.leaving',
    open: function() {
      // `closed`: another tab plays the game now, and this one writes nothing more.
      const storage = Module['cocoaStorage'] =
          {db: null, values: {}, aside: [], sequence: 0, failure: null, closed: false,
           settled: Promise.resolve()};
      if (!globalThis.indexedDB) return;
      addRunDependency('cocoa-storage');
      const done = () => removeRunDependency('cocoa-storage');
      let request;
      try {
        request = indexedDB.open('cocoa-factory', 1);
      } catch (e) {  // storage refused (a private window of some browsers)
        return done();
      }
      request.onupgradeneeded = () => request.result.createObjectStore('preferences');
      request.onerror = () => done();
      request.onsuccess = () => {
        storage.db = request.result;
        const store = storage.db.transaction('preferences').objectStore('preferences');
        const all = store.openCursor();
        all.onsuccess = () => {
          const cursor = all.result;
          if (!cursor) {
            cocoaStorage.takeLeavingCopy();
            return done();
          }
          if (String(cursor.key).startsWith('unreadable-'))
            storage.aside.push(cursor.key);
          else if (cursor.key === 'sequence')
            storage.sequence = Number(cursor.value) || 0;
          else
            storage.values[cursor.key] = cursor.value;
          cursor['continue']();  // a word the build's JS parser reserves
        };
        all.onerror = () => done();
      };
    },
    // The copy left by the last page as it went, when the database missed it: it becomes the
    // newest copy, the database's newest the last good one. Text that is not ours is set aside.
    takeLeavingCopy: function() {
      const storage = Module['cocoaStorage'];
      let left = null;
      try {
        left = localStorage.getItem(cocoaStorage.leavingKey);
      } catch (e) {
        return;
      }
      if (left === null) return;
      const forget = () => {
        try {
          localStorage.removeItem(cocoaStorage.leavingKey);
        } catch (e) {}
      };
      let copy = null;
      try {
        copy = JSON.parse(left);
      } catch (e) {}
      if (!copy || typeof copy.text !== 'string' || typeof copy.sequence !== 'number') {
        cocoaStorage.apply([[cocoaStorage.asideName(), left]], []);
        return storage.settled.then(forget);
      }
      if (copy.sequence <= storage.sequence) return forget();  // the database has it
      const puts = [['newest', copy.text], ['sequence', copy.sequence]];
      const before = storage.values.newest;
      if (typeof before === 'string') {
        let readable = false;
        try {
          readable = typeof JSON.parse(before) === 'object';
        } catch (e) {}
        // A damaged copy is never stored over, so it cannot be the last good one.
        puts.push([readable ? 'last_good' : cocoaStorage.asideName(), before]);
        if (readable) storage.values.last_good = before;
      }
      storage.values.newest = copy.text;
      storage.sequence = copy.sequence;
      cocoaStorage.apply(puts, []);
      storage.settled.then(forget);
    },
    asideName: function() {
      const storage = Module['cocoaStorage'];
      let n = 1;
      while (storage.aside.includes('unreadable-' + n)) ++n;
      storage.aside.push('unreadable-' + n);
      return 'unreadable-' + n;
    },
    // One transaction of puts and deletes; a failure is told at the next write.
    apply: function(puts, deletes) {
      const storage = Module['cocoaStorage'];
      if (!storage.db) return;
      try {
        const transaction = storage.db.transaction('preferences', 'readwrite');
        const store = transaction.objectStore('preferences');
        for (const put of puts) store.put(put[1], put[0]);
        for (const key of deletes) store['delete'](key);
        // The page waits on this before it starts again (an import).
        storage.settled = new Promise((resolve) => {
          transaction.oncomplete = resolve;
          transaction.onabort = () => {
            storage.failure = String(transaction.error || 'the write was aborted');
            resolve();
          };
        });
        // At once, not when this task ends.
        if (transaction.commit) transaction.commit();
      } catch (e) {
        storage.failure = String(e);
      }
    },
  },

  cocoa_storage_read__deps: ['$cocoaStorage'],
  cocoa_storage_read: function(copy) {
    const value = Module['cocoaStorage'].values[cocoaStorage.copies[copy]];
    return typeof value === 'string' ? allocateUTF8(value) : 0;
  },

  cocoa_storage_keep_aside__deps: ['$cocoaStorage'],
  cocoa_storage_keep_aside: function(copy) {
    const storage = Module['cocoaStorage'];
    if (!storage.db) return 0;
    const key = cocoaStorage.copies[copy];
    const name = cocoaStorage.asideName();
    cocoaStorage.apply([[name, storage.values[key]]], [key]);
    delete storage.values[key];
    return allocateUTF8(name);
  },

  cocoa_storage_write__deps: ['$cocoaStorage'],
  cocoa_storage_write: function(text) {
    const storage = Module['cocoaStorage'];
    if (!storage.db) return allocateUTF8('the browser gives this page no storage');
    if (storage.closed) return allocateUTF8('the game is playing in another tab');
    const failure = storage.failure;
    storage.failure = null;
    const puts = [['newest', UTF8ToString(text)], ['sequence', ++storage.sequence]];
    if (typeof storage.values.newest === 'string') puts.push(['last_good', storage.values.newest]);
    storage.values.last_good = storage.values.newest;
    storage.values.newest = puts[0][1];
    cocoaStorage.apply(puts, []);
    return failure ? allocateUTF8(failure) : 0;
  },

  cocoa_storage_keep_leaving_copy__deps: ['$cocoaStorage'],
  cocoa_storage_keep_leaving_copy: function() {
    const storage = Module['cocoaStorage'];
    if (!storage.db || storage.closed || typeof storage.values.newest !== 'string') return;
    try {
      localStorage.setItem(cocoaStorage.leavingKey,
                           JSON.stringify({sequence: storage.sequence, text: storage.values.newest}));
    } catch (e) {}  // full or refused: the database's copy is all there is
  },
});
