import { Archive, File, FileAudio, FileImage, FileSpreadsheet, FileText, FileVideo, Paperclip, Presentation, X, type LucideIcon } from 'lucide-react';
import { useState, type DragEvent } from 'react';
import { getLocale, t } from '../../i18n';
import { timeAgo } from '../../model';
import type { Attachment, Task } from '../../model';
import {
  ATTACHMENT_MAX_BYTES,
  ATTACHMENTS_PER_TASK,
  AttachmentUnavailable,
  attachFiles,
  attachmentFamily,
  canAttachTo,
  downloadAttachment,
  forgetAttachment,
  formatBytes,
  inlineKind,
  memberOf,
  openPdf,
  pickFiles,
  previewUrl,
  validAttachment,
} from '../../sharing';
import type { AttachmentFamily } from '../../sharing';
import { ModalDialog } from '../../shell';
import { store } from '../../store';
import { useAuth } from '../../sync';
import { IconButton } from '../../ui';

const FAMILY_ICONS: Readonly<Record<AttachmentFamily, LucideIcon>> = {
  image: FileImage,
  pdf: FileText,
  audio: FileAudio,
  video: FileVideo,
  archive: Archive,
  sheet: FileSpreadsheet,
  slides: Presentation,
  document: FileText,
  text: FileText,
  file: File,
};

type ShowToast = (text: string, action?: { label: string; run: () => void }) => void;

interface Upload {
  readonly name: string;
  readonly fraction: number;
}

/** Size, when it was added and, in a shared list, who added it. */
function attachmentMeta(task: Task, attachment: Attachment): string {
  const parts = [formatBytes(attachment.size, getLocale()), timeAgo(attachment.addedAt)];
  const member = task.shareId && attachment.addedBy ? memberOf(task.shareId, attachment.addedBy) : null;
  const who = member ? member.name || member.email : '';
  if (who) parts.push(t('attachments.addedBy', { name: who }));
  return parts.join(' · ');
}

function AttachmentRow({
  task,
  raw,
  showToast,
  mayEdit,
  onPreview,
}: {
  readonly task: Task;
  readonly raw: Attachment;
  readonly showToast: ShowToast;
  readonly mayEdit: boolean;
  readonly onPreview: (a: Attachment, url: string) => void;
}) {
  // A record from another device that fails the check is shown but never fetched.
  const attachment = validAttachment(raw);
  const [busy, setBusy] = useState(false);
  const [gone, setGone] = useState(false);
  const usable = attachment !== null && !gone;
  const name = attachment?.name ?? raw.name ?? '';
  const Icon = FAMILY_ICONS[attachment ? attachmentFamily(attachment) : 'file'];

  const open = async () => {
    if (!attachment) return;
    setBusy(true);
    try {
      const kind = inlineKind(attachment.type);
      if (kind === 'image') onPreview(attachment, await previewUrl(attachment));
      else if (kind === 'pdf') await openPdf(attachment);
      else await downloadAttachment(attachment);
    } catch (error) {
      if (error instanceof AttachmentUnavailable) setGone(true);
      else showToast(t('attachments.couldNotOpen', { name }));
    } finally {
      setBusy(false);
    }
  };

  const remove = () => {
    const removed = store.getState().removeAttachment(task.id, raw.id);
    if (!removed) return;
    void forgetAttachment(raw.id);
    showToast(t('attachments.removed', { name }), {
      label: t('common.undo'),
      run: () => {
        store.getState().cancelFileOps([removed.id]);
        store.getState().addAttachment(task.id, removed);
      },
    });
  };

  return (
    <li className="attachment">
      <button type="button" className="attachment__open" disabled={!usable || busy} aria-busy={busy} onClick={() => void open()}>
        <Icon size={16} aria-hidden />
        <span className="attachment__name">{name}</span>
        <span className="attachment__meta">{!attachment ? t('attachments.unavailable') : gone ? t('attachments.noLongerStored') : attachmentMeta(task, attachment)}</span>
      </button>
      {mayEdit && <IconButton label={usable ? t('attachments.remove', { name }) : t('attachments.removeFromTask')} icon={X} iconSize={14} onClick={remove} />}
    </li>
  );
}

/** The task's files: open, download, remove, and add by the chooser or by dropping them here. */
export function AttachmentsField({ task, showToast, mayEdit }: { readonly task: Task; readonly showToast: ShowToast; readonly mayEdit: boolean }) {
  const [upload, setUpload] = useState<Upload | null>(null);
  const [over, setOver] = useState(false);
  const [preview, setPreview] = useState<{ attachment: Attachment; url: string } | null>(null);
  const files = task.attachments ?? [];
  const canAdd = mayEdit && files.length < ATTACHMENTS_PER_TASK;
  // Files are stored with the account: signed out, the section says so before anyone reaches for it.
  const signedIn = useAuth((s) => s.status === 'signed_in');

  const add = (chosen: readonly globalThis.File[]) => {
    if (chosen.length === 0) return;
    void attachFiles(task, chosen, (name, fraction) => setUpload(fraction === null ? null : { name, fraction }));
  };
  const choose = async () => {
    if (!canAttachTo(task, true)) return;
    add(await pickFiles());
  };
  const onDrop = (event: DragEvent) => {
    event.preventDefault();
    setOver(false);
    if (mayEdit) add([...event.dataTransfer.files]);
  };

  return (
    <section
      className={over ? 'task-detail__group attachments attachments--over' : 'task-detail__group attachments'}
      aria-label={t('attachments.title')}
      onDragOver={(e) => {
        if (!mayEdit || !e.dataTransfer.types.includes('Files')) return;
        e.preventDefault();
        setOver(true);
      }}
      onDragLeave={() => setOver(false)}
      onDrop={onDrop}
    >
      <h3 className="attachments__title">
        <Paperclip size={14} aria-hidden /> {t('attachments.title')} {files.length > 0 && <span className="attachments__count">{files.length}</span>}
      </h3>
      {files.length > 0 && (
        <ul className="attachments__list">
          {files.map((raw) => (
            <AttachmentRow key={raw.id} task={task} raw={raw} showToast={showToast} mayEdit={mayEdit} onPreview={(attachment, url) => setPreview({ attachment, url })} />
          ))}
        </ul>
      )}
      {upload && (
        <div className="attachments__upload">
          <span>{t('attachments.uploading', { name: upload.name })}</span>
          <progress max={1} value={upload.fraction} aria-label={t('attachments.uploading', { name: upload.name })} />
          <span>{Math.round(upload.fraction * 100)}%</span>
        </div>
      )}
      {canAdd && !signedIn && <p className="hint attachments__hint">{t('attachments.signIn')}</p>}
      {canAdd && signedIn && (
        <div className="attachments__add">
          <button type="button" className="btn" onClick={() => void choose()} disabled={upload !== null}>
            {t('attachments.addFile')}
          </button>
          <span className="attachments__hint">{over ? t('attachments.dropHere') : t('attachments.sizeHint', { size: formatBytes(ATTACHMENT_MAX_BYTES, getLocale()) })}</span>
        </div>
      )}
      <ModalDialog open={preview !== null} width={900} className="dialog--preview" onClose={() => setPreview(null)}>
        {preview && (
          <div className="attachments__preview">
            <img src={preview.url} alt={preview.attachment.name} onClick={() => setPreview(null)} />
            <div className="settings__row">
              <button type="button" className="btn" onClick={() => void downloadAttachment(preview.attachment)}>
                {t('attachments.download')}
              </button>
              <button type="button" className="btn" onClick={() => setPreview(null)}>
                {t('attachments.closePreview')}
              </button>
            </div>
          </div>
        )}
      </ModalDialog>
    </section>
  );
}
