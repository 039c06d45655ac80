import { useEffect, useState } from 'react';
import { t } from '../i18n';
import { BUCKET_ICONS, BUCKET_TITLE_MAX, LIST_COLORS, type List } from '../model';
import { uploadPhoto } from '../sharing';
import { ModalDialog, ask, uiStore } from '../shell';
import { store } from '../store';
import { EditorFooter, LookFields } from './EditorParts';
import { usePhotoDraft } from './PhotoField';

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
    const answer = await ask({ title: t('bucket.deleteConfirm', { title: item.name }), message: t('bucket.deleteBody'), confirmLabel: t('common.delete'), danger: true });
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
        <LookFields icon={icon} icons={BUCKET_ICONS} onIcon={setIcon} color={color} onColor={setColor} photo={photo} upload={upload} />
        <EditorFooter existing={!!item} canSave={title.trim() !== ''} onDelete={() => void remove()} onCancel={close} />
      </form>
    </ModalDialog>
  );
}
