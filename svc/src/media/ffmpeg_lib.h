#pragma once

// FFmpeg reached through a table of its functions, loaded when the library
// first reads, writes or converts video rather than with the program: linked,
// its libraries and theirs (some 130 files: every codec, muxer and network
// library FFmpeg was built with) were mapped and bound at each start of the
// client, before its login dialog, though no video is needed until a play or
// a recording.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace svc {
namespace media {

// Every FFmpeg function the library calls.
#define HALVERN_FFMPEG_FUNCTIONS(X)                                                                \
    X(av_buffer_create)                                                                            \
    X(av_buffer_pool_get)                                                                          \
    X(av_buffer_unref)                                                                             \
    X(av_buffer_pool_init)                                                                         \
    X(av_buffer_pool_uninit)                                                                       \
    X(av_channel_layout_copy)                                                                      \
    X(av_channel_layout_default)                                                                   \
    X(av_dict_free)                                                                                \
    X(av_dict_set)                                                                                 \
    X(av_dict_set_int)                                                                             \
    X(av_find_best_stream)                                                                         \
    X(av_frame_alloc)                                                                              \
    X(av_frame_clone)                                                                              \
    X(av_frame_free)                                                                               \
    X(av_frame_get_buffer)                                                                         \
    X(av_frame_make_writable)                                                                      \
    X(av_frame_ref)                                                                                \
    X(av_frame_unref)                                                                              \
    X(av_image_fill_linesizes)                                                                     \
    X(av_image_fill_plane_sizes)                                                                   \
    X(av_index_search_timestamp)                                                                   \
    X(av_free)                                                                                     \
    X(av_freep)                                                                                    \
    X(av_interleaved_write_frame)                                                                  \
    X(av_log_set_level)                                                                            \
    X(av_malloc)                                                                                   \
    X(av_new_packet)                                                                               \
    X(av_opt_set)                                                                                  \
    X(av_packet_alloc)                                                                             \
    X(av_packet_free)                                                                              \
    X(av_packet_move_ref)                                                                          \
    X(av_packet_ref)                                                                               \
    X(av_packet_rescale_ts)                                                                        \
    X(av_packet_unref)                                                                             \
    X(av_parser_close)                                                                             \
    X(av_parser_init)                                                                              \
    X(av_parser_parse2)                                                                            \
    X(av_read_frame)                                                                               \
    X(av_rescale_q)                                                                                \
    X(av_seek_frame)                                                                               \
    X(av_strerror)                                                                                 \
    X(av_write_trailer)                                                                            \
    X(avcodec_align_dimensions2)                                                                   \
    X(avcodec_alloc_context3)                                                                      \
    X(avcodec_default_get_buffer2)                                                                 \
    X(avcodec_find_decoder)                                                                        \
    X(avcodec_find_encoder)                                                                        \
    X(avcodec_find_encoder_by_name)                                                                \
    X(avcodec_flush_buffers)                                                                       \
    X(avcodec_free_context)                                                                        \
    X(avcodec_open2)                                                                               \
    X(avcodec_parameters_alloc)                                                                    \
    X(avcodec_parameters_copy)                                                                     \
    X(avcodec_parameters_free)                                                                     \
    X(avcodec_parameters_from_context)                                                             \
    X(avcodec_parameters_to_context)                                                               \
    X(avcodec_receive_frame)                                                                       \
    X(avcodec_receive_packet)                                                                      \
    X(avcodec_send_frame)                                                                          \
    X(avcodec_send_packet)                                                                         \
    X(avformat_alloc_context)                                                                      \
    X(avformat_alloc_output_context2)                                                              \
    X(avformat_close_input)                                                                        \
    X(avformat_find_stream_info)                                                                   \
    X(avformat_free_context)                                                                       \
    X(avformat_index_get_entries_count)                                                            \
    X(avformat_index_get_entry)                                                                    \
    X(avformat_new_stream)                                                                         \
    X(avformat_open_input)                                                                         \
    X(avformat_query_codec)                                                                        \
    X(avformat_write_header)                                                                       \
    X(avio_alloc_context)                                                                          \
    X(avio_closep)                                                                                 \
    X(avio_context_free)                                                                           \
    X(avio_flush)                                                                                  \
    X(avio_open)                                                                                   \
    X(avio_read)                                                                                   \
    X(avio_seek)                                                                                   \
    X(sws_freeContext)                                                                             \
    X(sws_getCachedContext)                                                                        \
    X(sws_getContext)                                                                              \
    X(sws_scale)

struct FfmpegLib
{
#define HALVERN_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
    HALVERN_FFMPEG_FUNCTIONS(HALVERN_FFMPEG_POINTER)
#undef HALVERN_FFMPEG_POINTER
    // False when a library or a function could not be loaded (logged once):
    // then no pointer above may be called, and what needs video fails.
    bool loaded = false;
};

// The table, loaded by the first call from whichever thread; later calls
// only read it.
const FfmpegLib& ffmpeg();

} // namespace media
} // namespace svc
