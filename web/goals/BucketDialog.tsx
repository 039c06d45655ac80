import { useEffect, useId, useState } from 'react';
import { t } from '../i18n';
import { BUCKET_ICONS, BUCKET_TITLE_MAX, LIST_COLORS, type List } from '../model';
import { uploadPhoto } from '../sharing';
import { ColorSwatches, ModalDialog, ask, uiStore } from '../shell';
import { store } from '../store';
import { EmojiPicker } from '../ui';
import { PhotoField, usePhotoDraft } from './PhotoField';

export interface BucketDraftStart {
  readonly title: string;
  readonly icon: string;
}

export interface BucketDialogProps {
  readonly open: boolean;
  /** The item to edit; null for a new one. */
  readonly item: List | null;
  /** A new item's title and icon, from an idea. */
  readonly start?: BucketDraftStart | null;
  readonly onClose: () => void;
}

/** Adds a bucket-list item or edits one: its title, why it matters, icon, colour and photo. */
export function BucketDialog({ open, item, start, onClose }: BucketDialogProps) {
  const [title, setTitle] = useState('');
  const [note, setNote] = useState('');
  const [icon, setIcon] = useState('🌍');
  const [color, setColor] = useState<string>(LIST_COLORS[3]);
  const photo = usePhotoDraft(item?.bucketPhoto);
  const ids = useId();

  useEffect(() => {
    if (!open) return;
    setTitle(item?.name ?? start?.title ?? '');
    setNote(item?.bucketNote ?? '');
    setIcon(item?.icon ?? start?.icon ?? '🌍');
    setColor(item?.color ?? LIST_COLORS[3]);
    photo.reset(item?.bucketPhoto);
    // Seeded once per opening; later store changes do not overwrite what is being typed.
  }, [open, item?.id]);

  const close = () => {
    photo.cancelled();
    onClose();
  };

  const save = () => {
    const clean = title.trim();
    if (!clean) return;
    const s = store.getState();
    const image = photo.value ?? undefined;
    if (item) {
      s.updateList(item.id, { name: clean, icon: icon.trim() || '🌍', color, bucketNote: note.trim() || undefined, bucketPhoto: image });
    } else {
      const made = s.addBucketItem({ title: clean, icon: icon.trim() || '🌍', color, note });
      if (image) s.updateList(made.id, { bucketPhoto: image });
      uiStore.getState().setView({ kind: 'list', id: made.id });
    }
    photo.saved();
    onClose();
  };

  const remove = async () => {
    if (!item) return;
    const answer = await ask({ title: t('countdown.deleteConfirm', { title: item.name }), message: t('bucket.deleteBody'), confirmLabel: t('common.delete'), danger: true });
    if (answer === false) return;
    photo.cancelled();
    // The store queues the photo's deletion with the list's.
    store.getState().deleteList(item.id);
    uiStore.getState().setPage('bucket');
    onClose();
  };

  // An item that is shared keeps its photo in the share, as it keeps its tasks.
  const share = item?.shareId;
  const upload = (file: File) => uploadPhoto(file, { kind: 'attachment', ...(share ? { share } : {}) });

  return (
    <ModalDialog open={open} title={t(item ? 'bucket.edit' : 'bucket.add')} width={480} staysOpen onClose={close}>
      <form
        className="editor goal-editor"
        onSubmit={(e) => {
          e.preventDefault();
          save();
        }}
      >
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('bucket.titleLabel')}</span>
          <input className="field" value={title} maxLength={BUCKET_TITLE_MAX} placeholder={t('bucket.titlePlaceholder')} onChange={(e) => setTitle(e.target.value)} />
        </label>
        <label className="field-row field-row--stacked">
          <span className="field-row__label">{t('bucket.note')}</span>
          <input className="field" value={note} placeholder={t('bucket.notePlaceholder')} onChange={(e) => setNote(e.target.value)} />
        </label>
        <div className="goal-editor__row">
          <div className="field-row field-row--stacked">
            <span className="field-row__label">{t('countdown.icon')}</span>
            <EmojiPicker label={t('countdown.icon')} value={icon} options={BUCKET_ICONS} color={color} free onChange={setIcon} />
          </div>
          <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-colour`}>
            <span className="field-row__label" id={`${ids}-colour`}>
              {t('list.colour')}
            </span>
            <ColorSwatches value={color} onPick={setColor} />
          </div>
        </div>
        <div className="field-row field-row--stacked" role="group" aria-labelledby={`${ids}-photo`}>
          <span className="field-row__label" id={`${ids}-photo`}>
            {t('countdown.photo')}
          </span>
          <PhotoField image={photo.value} onChange={photo.setValue} onUploaded={photo.uploaded} upload={upload} />
        </div>
        <footer className="editor__actions">
          {item && (
            <button type="button" className="btn btn--danger editor__left" onClick={() => void remove()}>
              {t('common.delete')}
            </button>
          )}
          <button type="button" className="btn" onClick={close}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!title.trim()}>
            {t(item ? 'common.save' : 'common.add')}
          </button>
        </footer>
      </form>
    </ModalDialog>
  );
}
