import { useCallback, useRef, useState } from 'react';
import { t } from '../i18n';
import { deletePhoto, uploadPhoto, usePhotoUrl, validCountdownImage, type ImageRef } from '../sharing';
import { useAuth } from '../sync';
import { photoDraft, photosLeftByCancel, photosLeftBySave, withUpload, withValue, type PhotoDraft } from './photoDraft';

export type PhotoUpload = (file: File) => Promise<ImageRef>;

export interface PhotoFieldProps {
  readonly image: ImageRef | null;
  readonly onChange: (image: ImageRef | null) => void;
  readonly onUploaded: (image: ImageRef) => void;
  /** How a chosen file is put up; a plain photo upload when left out. */
  readonly upload?: PhotoUpload;
}

/** The photo a record holds, as a thumbnail. */
export function PhotoThumb({ image, className }: { readonly image: unknown; readonly className: string }) {
  const url = usePhotoUrl(validCountdownImage(image) ? image : null);
  return url ? <img className={className} src={url} alt="" /> : null;
}

/** A photo for a countdown or a bucket item: sealed on this device before it is uploaded. */
export function PhotoField({ image, onChange, onUploaded, upload }: PhotoFieldProps) {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const input = useRef<HTMLInputElement>(null);
  const url = usePhotoUrl(image);
  if (!signedIn) return <p className="hint photo-field">{t('countdownPhoto.signIn')}</p>;

  const chosen = async (file: File | undefined) => {
    if (!file) return;
    setBusy(true);
    setError(null);
    try {
      const made = await (upload ?? ((f: File) => uploadPhoto(f)))(file);
      onUploaded(made);
      onChange(made);
    } catch (e) {
      setError(e instanceof Error && e.message ? e.message : t('countdownPhoto.failed'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <div className="photo-field">
      {url && <img className="photo-field__thumb" src={url} alt="" />}
      <div className="photo-field__body">
        <div className="photo-field__buttons">
          <button type="button" className="button" disabled={busy} onClick={() => input.current?.click()}>
            {busy ? t('countdownPhoto.busy') : t(image ? 'countdownPhoto.change' : 'countdownPhoto.add')}
          </button>
          {image && !busy && (
            <button type="button" className="button button--quiet" onClick={() => onChange(null)}>
              {t('countdownPhoto.clear')}
            </button>
          )}
        </div>
        <p className={error ? 'photo-field__error' : 'hint'} role={error ? 'alert' : undefined}>
          {error ?? t('countdownPhoto.hint')}
        </p>
      </div>
      <input
        ref={input}
        type="file"
        accept="image/*"
        hidden
        tabIndex={-1}
        aria-label={t('countdownPhoto.add')}
        onChange={(e) => {
          const file = e.target.files?.[0];
          e.target.value = '';
          void chosen(file);
        }}
      />
    </div>
  );
}

/** An editor's photo from opening to closing, with the uploads it must clean up. */
export function usePhotoDraft(initial: unknown) {
  const [draft, setDraft] = useState<PhotoDraft>(() => photoDraft(validCountdownImage(initial) ? initial : null));
  const latest = useRef(draft);
  latest.current = draft;
  const reset = useCallback((image: unknown) => setDraft(photoDraft(validCountdownImage(image) ? image : null)), []);
  const drop = (images: readonly ImageRef[]) => {
    for (const image of images) void deletePhoto(image);
  };
  return {
    value: draft.value,
    reset,
    setValue: (value: ImageRef | null) => setDraft((d) => withValue(d, value)),
    uploaded: (image: ImageRef) => setDraft((d) => withUpload(d, image)),
    /** The record was saved with the value: what it no longer holds goes. */
    saved: () => drop(photosLeftBySave(latest.current)),
    /** The editor closed unsaved: the uploads go. */
    cancelled: () => drop(photosLeftByCancel(latest.current)),
  };
}
