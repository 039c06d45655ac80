import { get } from 'idb-keyval';
import { inDesktopShell } from '../desktop';
import { SNAPSHOT_KEY, setSnapshotCodec } from '../store';
import { fromStandardBase64, importPlatformKey } from './cipher';
import { encryptLocalStorage, hasPlainValues, rawLocalStorage, restoreValues, wrapLocalStorage } from './localValues';
import { showMissingKeyScreen } from './missingKey';
import { keyWithWaitingNotice } from './keychainWait';
import { hideUpgradingNotice, showLockedScreen, showUpgradingNotice, upgradingShown } from './notices';
import { parsePreparedCopy, preparedCopy, putBackPreparedCopy } from './preparedCopy';
import { clearAgain, pairsOrEmpty, prepareCopy, restartProgram, restoreDone, restoreWaiting, takeRestore, undoPrepare } from './shellCalls';
import { recoverWithTodaysKey } from './recovery';
import { encryptSnapshotInPlace, handOverSnapshotRead, hasSealedData, isEncryptedSnapshot, onUnopenableSnapshot, snapshotCodec, unreadableSnapshotKeys } from './snapshot';
import { keepUnreadableCopy } from './unreadable';
import { showWrongKeyNotice, valuesUnderAnotherKey } from './wrongKey';
import { sealingWriter } from './sealedWriter';
import { platformKey, setKeys, setMode } from './state';

const never = () => new Promise<never>(() => undefined);

/**
 * The web view writes local storage to its file half a second or so after a change, and offers no
 * way to wait for it. The parked copy is dropped only after this long, so a crash right after the
 * put-back finds the copy still waiting instead of losing the values. The application has not
 * started yet, so putting the copy back again loses nothing made since.
 */
export const LOCAL_FLUSH_MS = 1500;

async function protectedDataExists(): Promise<boolean> {
  try {
    if (await hasSealedData()) return true;
  } catch {
    // read as none
  }
  return restoreWaiting();
}

/**
 * The main page's bootstrap: loads the keychain key, seals what is still plain and, when the old
 * plain files must go, parks a sealed copy and restarts the program. Resolves when the
 * application may start; never on the locked and missing-key screens, nor after a restart.
 */
export async function startAtRest(flushMs: number = LOCAL_FLUSH_MS): Promise<void> {
  if (!inDesktopShell()) return;

  let keyText: string | null = null;
  let keychainError = false;
  try {
    keyText = await keyWithWaitingNotice(false);
  } catch (error) {
    keychainError = true;
    console.error("Quorvane: no key for this computer's copy", error);
  }

  wrapLocalStorage();

  if (keyText === null) {
    const protectedData = await protectedDataExists();
    if (protectedData && keychainError) {
      setMode('locked-out');
      await showLockedScreen();
      return never();
    }
    if (protectedData) {
      setMode('key-missing');
      const records = await pairsOrEmpty('at_rest_recovery_list');
      await showMissingKeyScreen(records.length > 0);
      return never();
    }
    if (!keychainError) {
      try {
        keyText = await keyWithWaitingNotice(true);
      } catch (error) {
        console.error("Quorvane: couldn't make a key for this computer's copy", error);
      }
    }
  }
  if (keyText === null) {
    setMode('no-keychain');
    // Nothing wrote the snapshot since it was read above.
    handOverSnapshotRead();
    return;
  }

  const raw = fromStandardBase64(keyText);
  if (!raw || raw.length !== 32) {
    if (await protectedDataExists()) {
      setMode('locked-out');
      await showLockedScreen();
      return never();
    }
    setMode('failed');
    return;
  }

  const platform = await importPlatformKey(raw);
  setKeys(raw, platform);
  setSnapshotCodec(snapshotCodec, () => {
    // Dropped keys (sealing failed below) mean plain saves, on the page's thread.
    const key = platformKey();
    return key ? sealingWriter(key) : null;
  });
  onUnopenableSnapshot(() => void showWrongKeyNotice());

  const copyText = await takeRestore().catch(() => null);
  if (copyText !== null || hasPlainValues()) await showUpgradingNotice();

  if (copyText !== null) {
    try {
      const copy = parsePreparedCopy(copyText);
      if (!copy || !(await putBackPreparedCopy(copy))) throw new Error('the copy did not read back');
      await new Promise((r) => setTimeout(r, flushMs));
      await restoreDone().catch(() => null);
    } catch (error) {
      console.error("Quorvane: putting this computer's copy back failed; trying again next start", error);
    }
  }

  let sealedValues: [string, string][] | null;
  let snapshotStep: 1 | 0 | -1 = -1;
  try {
    sealedValues = encryptLocalStorage(rawLocalStorage.get, rawLocalStorage.set);
  } catch {
    sealedValues = null;
  }
  if (sealedValues) {
    try {
      snapshotStep = await encryptSnapshotInPlace();
    } catch {
      snapshotStep = -1;
    }
    // Values and snapshot are sealed together or not at all.
    if (snapshotStep === -1) restoreValues(sealedValues, rawLocalStorage.set);
  }

  const sealedFine = sealedValues !== null && snapshotStep !== -1;
  const anotherClearing = sealedFine && copyText === null && sealedValues!.length === 0 && snapshotStep === 0 && (await clearAgain());

  if (sealedFine && (sealedValues!.length > 0 || snapshotStep === 1 || anotherClearing)) {
    let preparing = false;
    try {
      if (!upgradingShown()) await showUpgradingNotice();
      // The clearing deletes the IndexedDB folder and the parked copy holds only the main
      // snapshot: snapshots set aside as unreadable go to a file of their own first, and without
      // that file there is no clearing.
      if ((await unreadableSnapshotKeys()).length > 0 && !(await keepUnreadableCopy())) {
        throw new Error("the snapshots set aside couldn't be kept in a file; the old storage stays for now");
      }
      // The clearing deletes whatever snapshot the copy does not hold: a plain one, or one that
      // could not be read just now, must not be left to it.
      const stored: unknown = await get(SNAPSHOT_KEY);
      if ((stored !== undefined && !isEncryptedSnapshot(stored)) || (stored === undefined && snapshotStep === 1)) {
        throw new Error('the sealed snapshot did not read back for the copy');
      }
      preparing = true;
      await prepareCopy(JSON.stringify(preparedCopy(stored)));
      setMode('on');
      await restartProgram();
      return never();
    } catch (error) {
      console.error("Quorvane: couldn't write the copy to clear the old storage, or restart for it", error);
      // Nothing prepared, nothing to undo: a copy still parked from an earlier start stays.
      if (preparing) await undoPrepare().catch(() => null);
    }
  }

  if (upgradingShown()) hideUpgradingNotice();

  if (!sealedFine) {
    console.error("Quorvane: encrypting this computer's copy didn't read back; the copy stays unchanged");
    if (await hasSealedData().catch(() => true)) {
      setMode('on');
    } else {
      setKeys(null, null);
      setMode('failed');
    }
    return;
  }
  setMode('on');
  let recovered: boolean | null;
  try {
    recovered = await recoverWithTodaysKey();
  } catch (error) {
    recovered = null;
    console.error("Quorvane: couldn't put this computer's old copy back", error);
  }
  // Found sealed already and left as it was: the store need not read it again.
  if (snapshotStep === 0 && recovered === false) handOverSnapshotRead();
  // The program's values are sealed under another key than the keychain's: said before the
  // application writes any (the snapshot's own check comes when the store opens it).
  if (valuesUnderAnotherKey()) void showWrongKeyNotice();
}
